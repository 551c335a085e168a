/*
 * Connects the help window's close button after the base window's own construction.
 */
#include "maths/qzMathLinear/view/HelpWin.h"

namespace qzMathLinear {

void HelpWin::construct() {
    BaseWin::construct();
    onPartClick("close", [this] { close(); });
}

} // namespace qzMathLinear
