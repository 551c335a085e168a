#include "maths/qzMathSolvIne/view/AWin.h"

#include "maths/qzMathSolvIne/view/NumberText.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace qzMathSolvIne {

void AWin::construct() {
    BaseWin::construct();
    // The typed text read as a number, in shortest form with a hyphen-minus.
    if (auto num = std::dynamic_pointer_cast<rt::TextField>(_ui->getChildByName("num")))
        num->setText(rt::shortestDecimal(m_field->value()));
    onPartClick("ok", [this] { ok(); });
}

void AWin::ok() {
    m_field->reset();
    close();
}

} // namespace qzMathSolvIne
