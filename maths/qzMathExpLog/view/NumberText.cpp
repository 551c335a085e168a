// The tool's number field; see NumberText.h.
#include "maths/qzMathExpLog/view/NumberText.h"

#include "runtime/text/TextField.h"

#include <cmath>

namespace qzMathExpLog {

// Builds a number field whose rule decides what a commit or an arrow key may store. Typed entries
// pass the base check, the refusal test and the clamp in that order; accepted numbers and arrow
// steps both end in store(), which commits before notifying.
NumberText::NumberText(std::shared_ptr<rt::TextField> textField, double value, bool point, double minimum,
                       double maximum, double step, std::optional<double> invalid)
    : NumberTextBase(std::move(textField), value), m_rule{minimum, maximum, step, invalid} {
    _textField->setRestrict(allowedCharacters(point, minimum));
}

void NumberText::setInvalidNum(double value, double replacement) {
    m_rule.invalid = value;
    // setValue is called directly, not through store(), so no CHANGE goes out.
    if (NumberTextBase::value() == value) setValue(replacement);
}

void NumberText::reset() {
    _textField->setText(_prevStr);
    _handling = false;
}

bool NumberText::handle() {
    if (!NumberTextBase::handle()) return false;
    const double typed = value();
    if (isInvalid(typed, m_rule)) {
        if (hasEventListener(ERROR)) {
            // Set before dispatching, so a listener that calls reset() during the event leaves the
            // field unblocked.
            _handling = true;
            dispatchEvent(rt::Event(ERROR));
        } else {
            _textField->setText(_prevStr);
        }
        return false;
    }
    store(clampTyped(typed, m_rule));
    return true;
}

// Text that is no number leaves the field as it is.
void NumberText::keyUp() {
    if (!std::isnan(value())) store(stepUp(value(), m_rule));
}

void NumberText::keyDown() {
    if (!std::isnan(value())) store(stepDown(value(), m_rule));
}

void NumberText::store(double number) {
    setValue(number);
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace qzMathExpLog
