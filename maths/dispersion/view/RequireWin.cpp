/*
 * Closes the dialog when its ok part is clicked.
 */
#include "maths/dispersion/view/RequireWin.h"

namespace dispersion {

void RequireWin::construct() {
    BaseWin::construct();
    onPartClick("ok", [this] { close(); });
}

} // namespace dispersion
