// The refused-entry dialogs; see FieldWin.h.
#include "maths/qzMathExpLog/view/FieldWin.h"

#include "maths/qzMath/control/NumberTextRules.h"
#include "maths/qzMathExpLog/view/NumberText.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace qzMathExpLog {

// Each dialog builds on the base window's construction, with ok resetting the held field before
// closing; KWin then adds the refused number to its own layout.
void FieldWin::construct() {
    BaseWin::construct();
    onPartClick("ok", [this] {
        m_field->reset();
        close();
    });
}

void KWin::construct() {
    FieldWin::construct();
    auto num = std::dynamic_pointer_cast<rt::TextField>(_ui->getChildByName("num"));
    if (!num) {
        // The ok handler is already attached, so the dialog still works without the number.
        rt::debug("KWin: the dialog has no text part \"num\"");
        return;
    }
    // The typed text stays in the field until reset(), so value() still reads the refused number.
    num->setText(qzMath::control::numberText(field()->value()));
}

} // namespace qzMathExpLog
