// The screen's dialogs; see SceneWins.h.
#include "maths/dispersion/view/SceneWins.h"

#include "maths/AppLib/G.h"
#include "maths/dispersion/view/DispersionScene.h"

namespace dispersion {

void InfoWin::construct() {
    BaseWin::construct();
    onPartClick("close", [this] { close(); });
}

void NewWin::construct() {
    BaseWin::construct();
    onPartClick("yes", [] {
        // The dialog leaves with the old scene.
        if (auto scene = std::dynamic_pointer_cast<DispersionScene>(AppLib::G::curScene()))
            scene->newWorksheet();
    });
    onPartClick("no", [this] { close(); });
}

} // namespace dispersion
