// The tool bar's table; see ToolBar.h.
#include "maths/dispersion/model/ToolBar.h"

namespace dispersion {

// Maps a button name and the current view to an action by comparing the names in turn. Sorting,
// random data and statistics act only in the data view, the option menu and the picture buttons
// only in the diagram view, and the others in both.
ToolAction toolAction(std::string_view button, View view) {
    const bool data = view == View::Data;
    if (button == "new1") return ToolAction::NewWorksheet;
    if (button == "sort") return data ? ToolAction::Sort : ToolAction::None;
    if (button == "genData") return data ? ToolAction::ToggleMenu : ToolAction::None;
    if (button == "showStat") return data ? ToolAction::ToggleStat : ToolAction::None;
    if (button == "box") return ToolAction::ShowBox;
    if (button == "dot") return ToolAction::ShowDot;
    if (button == "stem") return ToolAction::ShowStem;
    // This mirrors genData: both give ToggleMenu, in opposite views, so the action alone does not
    // tell which button was pressed.
    if (button == "menu") return data ? ToolAction::None : ToolAction::ToggleMenu;
    if (button == "copyPhoto") return data ? ToolAction::None : ToolAction::CopyPicture;
    if (button == "savePhoto") return data ? ToolAction::None : ToolAction::SavePicture;
    if (button == "help") return data ? ToolAction::Intro : ToolAction::Help;
    if (button == "close") return ToolAction::Close;
    return ToolAction::None;
}

} // namespace dispersion
