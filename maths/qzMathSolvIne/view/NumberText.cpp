// The solver's number field; see NumberText.h.
#include "maths/qzMathSolvIne/view/NumberText.h"

#include "runtime/text/TextField.h"

#include <cmath>

namespace qzMathSolvIne {

namespace {
constexpr int MAX_CHARS = 4;
}

NumberText::NumberText(std::shared_ptr<rt::TextField> textField, double value, bool allowPoint,
                       FieldRange range)
    : NumberTextBase(std::move(textField), value), _range(range) {
    std::string allowed = "0-9";
    if (allowPoint) allowed += ".";
    // A bare hyphen marks a range in a restrict string, as in 0-9, so the minus sign has to be
    // escaped.
    if (_range.min < 0) allowed += "\\-";
    _textField->setRestrict(allowed);
    _textField->setMaxChars(MAX_CHARS);
}

void NumberText::reset() {
    _textField->setText(_prevStr);
    _handling = false;
}

bool NumberText::handle() {
    if (!NumberTextBase::handle()) return false;
    const Commit commit = commitTyped(_range, value());
    if (!commit.refused) {
        store(commit.value);
        return true;
    }
    // With no listener nobody would call reset(), so the field must not block itself: the old text
    // returns at once and _handling stays as it is.
    if (!hasEventListener(rt::TextEvent::ERROR)) {
        _textField->setText(_prevStr);
        return false;
    }
    // Set before the event goes out, so that a listener calling reset() during the dispatch has
    // the last word.
    _handling = true;
    dispatchEvent(rt::Event(rt::TextEvent::ERROR));
    return false;
}

// An arrow on a text that is no number leaves the field as it is.
void NumberText::keyUp() {
    if (!std::isnan(value())) store(stepUp(_range, value()));
}

void NumberText::keyDown() {
    if (!std::isnan(value())) store(stepDown(_range, value()));
}

// The value is set before the event, because listeners read the field again when they redraw.
void NumberText::store(double number) {
    setValue(number);
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace qzMathSolvIne
