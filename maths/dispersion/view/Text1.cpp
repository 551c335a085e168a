// The clamped field; see Text1.h.
#include "maths/dispersion/view/Text1.h"

#include "maths/dispersion/model/FieldRules.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace dispersion {

Text1::Text1(std::shared_ptr<rt::TextField> textField, int maxChars, double lowest, double highest,
             double value)
    : m_textField(std::move(textField)), m_lowest(lowest), m_highest(highest) {
    // The starting value is shown as given; clamping begins with the first commit.
    m_textField->setText(shownNumber(value));
    m_textField->setRestrict("0-9");
    m_textField->setMaxChars(maxChars);
    m_textField->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &Text1::onFocusOut);
    m_textField->addEventListener(rt::KeyboardEvent::KEY_UP, this, &Text1::onKeyUp);
}

void Text1::commit() { m_textField->setText(clampedDigits(m_textField->text(), m_lowest, m_highest)); }

void Text1::onKeyUp(rt::KeyboardEvent& e) {
    // Other keys must not commit, or a half-typed number would be clamped: with a lowest value of
    // 10, the first digit of 25 would become 10 at once.
    if (e.keyCode() != rt::Keys::ENTER) return;
    // Clamped before the event, so that a listener reads the final text.
    commit();
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
}

void Text1::onFocusOut(rt::FocusEvent&) { commit(); }

} // namespace dispersion
