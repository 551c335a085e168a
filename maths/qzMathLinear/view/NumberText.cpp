// The linear tool's number field; see NumberText.h.
#include "maths/qzMathLinear/view/NumberText.h"

#include "maths/qzMathLinear/model/NumberRules.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace qzMathLinear {

NumberText::NumberText(std::shared_ptr<rt::TextField> textField, double value, bool stepping)
    : NumberTextBase(std::move(textField), value), _stepping(stepping) {
    if (!_stepping) _textField->setRestrict("0-9\\-");
}

void NumberText::clear() {
    // The stored text goes too, because number() judges emptiness by _prevStr and not by what the
    // field shows.
    _prevStr.clear();
    _textField->setText("");
}

double NumberText::number() const { return _prevStr.empty() ? 0 : committedValue(); }

bool NumberText::handle() {
    if (!NumberTextBase::handle()) return false;
    // Runs only once the base class has accepted the entry, so a refused one sends no "change";
    // 2.37 is stored as 2.3 and -2.37 as -2.3.
    store(cutToOneDecimal(value()));
    return true;
}

void NumberText::keyUp() {
    if (_stepping && !std::isnan(value())) store(stepUp(value()));
}

void NumberText::keyDown() {
    if (_stepping && !std::isnan(value())) store(stepDown(value()));
}

void NumberText::store(double number) {
    // The value is set before the event goes out, so a listener that reads the field gets the new
    // number.
    setValue(number);
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace qzMathLinear
