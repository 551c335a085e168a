/*
 * Ties the dialog's ok part to a reset of the k field followed by closing, which makes the field
 * editable again.
 */
#include "maths/qzMathTrigonometric/view/KWin.h"

#include "maths/qzMathTrigonometric/view/NumberText.h"

namespace qzMathTrigonometric {

void KWin::construct() {
    BaseWin::construct();
    onPartClick("ok", [this] { ok(); });
}

void KWin::ok() {
    m_field->reset();
    close();
}

} // namespace qzMathTrigonometric
