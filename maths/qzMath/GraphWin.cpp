/*
 * Wires the ok part after the base has built the symbol.
 */
#include "maths/qzMath/GraphWin.h"

namespace qzMath {

void GraphWin::construct() {
    BaseWin::construct();
    onPartClick("ok", [this] { ok(); });
}

} // namespace qzMath
