// The chart title's field; see StrText.h.
#include "maths/dispersion/view/StrText.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace dispersion {

StrText::StrText(std::shared_ptr<rt::TextField> textField) : _text(std::move(textField)) {
    _text->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &StrText::onFocusOut);
    _text->addEventListener(rt::KeyboardEvent::KEY_UP, this, &StrText::onKeyUp);
}

void StrText::setText(const std::string& text) {
    // Remembered first, so a later focus loss with this text untouched sends nothing.
    _prevStr = text;
    _text->setText(text);
}

void StrText::commit() {
    // Enter followed by focus loss commits twice, but the second finds the same text and sends no
    // second "change". The text is stored before sending, so a commit made by a listener also
    // stops here.
    if (_text->text() == _prevStr) return;
    _prevStr = _text->text();
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void StrText::onKeyUp(rt::KeyboardEvent& e) {
    if (e.keyCode() == rt::Keys::ENTER) commit();
}

void StrText::onFocusOut(rt::FocusEvent&) { commit(); }

} // namespace dispersion
