// Which tool-bar button acts in which view of the statistics screen: a plain table, so that a
// button pressed where it has no effect does nothing.
#pragma once

#include <string_view>

namespace dispersion {

enum class View { Data, Diagram };

enum class ToolAction {
    None,
    NewWorksheet, // opens NewWin
    Sort,
    ToggleMenu,
    ToggleStat,
    ShowBox,
    ShowDot,
    ShowStem,
    CopyPicture,
    SavePicture,
    Intro, // IntroWin
    Help,  // HelpWin
    Close  // CloseWin
};

// The action of the named button in the view; None for copy, paste, an unknown name, and a
// button that has no effect in that view.
ToolAction toolAction(std::string_view button, View view);

} // namespace dispersion
