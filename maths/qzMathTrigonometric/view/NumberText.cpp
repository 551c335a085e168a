// The k field; see NumberText.h.
#include "maths/qzMathTrigonometric/view/NumberText.h"

#include "runtime/text/TextField.h"

#include <cmath>

namespace qzMathTrigonometric {

// The parameter has been moved into the base by the time the body runs, so the body must use
// _textField.
NumberText::NumberText(std::shared_ptr<rt::TextField> textField, const KSettings& settings)
    : NumberTextBase(std::move(textField), settings.start) {
    _textField->setRestrict(K_CHARACTERS);
    setParams(settings);
}

void NumberText::setParams(const KSettings& settings) {
    m_settings = settings;
    _textField->setMaxChars(settings.maxChars);
    setValue(settings.start);
}

void NumberText::reset() {
    _textField->setText(_prevStr);
    _handling = false;
}

// The base's handling comes first and can end the commit. A refused number with no listener is
// undone at once, since nobody would call reset().
bool NumberText::handle() {
    if (!NumberTextBase::handle()) return false;
    const auto commit = commitK(value(), m_settings);
    if (commit.refused) {
        if (!hasEventListener(rt::TextEvent::ERROR)) {
            _textField->setText(_prevStr);
            return false;
        }
        // Set before the event goes out: a listener that calls reset() straight away clears it,
        // and setting it afterwards would leave the field blocked.
        _handling = true;
        dispatchEvent(rt::Event(rt::TextEvent::ERROR));
        return false;
    }
    store(commit.value);
    return true;
}

// A text that is no number (a lone minus sign) is left as it is.
void NumberText::keyUp() {
    if (_handling || std::isnan(value())) return;
    store(stepUp(value(), m_settings));
}

void NumberText::keyDown() {
    if (_handling || std::isnan(value())) return;
    store(stepDown(value(), m_settings));
}

// The value is set before the event, so that a listener reading committedValue() gets the new one.
// The event goes out even when the number stays the same, as with the Up arrow at the maximum.
void NumberText::store(double number) {
    setValue(number);
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace qzMathTrigonometric
