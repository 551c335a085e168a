/*
 * Connects a confirmation dialog's two buttons, reaching the menu through a weak pointer so that
 * yes still closes when it is gone.
 */
#include "maths/qzMathLinear/view/ApplyWin.h"

#include "maths/qzMathLinear/view/Menu.h"

namespace qzMathLinear {

void ApplyWin::construct() {
    BaseWin::construct();
    onPartClick("yes", [this] {
        if (auto menu = m_menu.lock()) menu->apply();
        close();
    });
    onPartClick("no", [this] { close(); });
}

} // namespace qzMathLinear
