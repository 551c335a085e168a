/*
 * Wires the three buttons after the base window is built; the settings are saved before the reset,
 * and every answer closes the window, even when the current scene is not a LinearScene.
 */
#include "maths/qzMathLinear/view/ResetWin.h"

#include "maths/AppLib/G.h"
#include "maths/qzMathLinear/view/LinearScene.h"

namespace qzMathLinear {

namespace {

LinearScene* currentScene() { return dynamic_cast<LinearScene*>(AppLib::G::curScene().get()); }

} // namespace

void ResetWin::construct() {
    BaseWin::construct();
    onPartClick("yes", [this] {
        if (auto* scene = currentScene()) {
            scene->saveSetting(m_settings);
            scene->reset();
        }
        close();
    });
    onPartClick("no", [this] {
        if (auto* scene = currentScene()) scene->reset();
        close();
    });
    onPartClick("cancel", [this] { close(); });
}

} // namespace qzMathLinear
