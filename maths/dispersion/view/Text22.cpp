// The manipulation value field; see Text22.h.
#include "maths/dispersion/view/Text22.h"

#include "maths/dispersion/model/FieldRules.h"
#include "runtime/text/TextField.h"

namespace dispersion {

Text22::Text22(std::shared_ptr<rt::TextField> textField) : NumberText(std::move(textField)) {
    _textField->setMaxChars(MAX_DIGITS);
    _textField->setText("");
}

void Text22::handleInput() {
    if (_handling) return;
    // An empty text stays empty here instead of turning into 0.
    if (!getText().empty()) _textField->setText(shownNumber(getNum()));
    if (getText() == _prevStr) return;
    // Set before sending, so that a listener may call confirm() or cancel() inside the event and
    // the field does not go on waiting afterwards.
    _handling = true;
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void Text22::confirm() {
    _prevStr = getText();
    _handling = false;
}

void Text22::cancel() {
    _textField->setText(_prevStr);
    _handling = false;
}

} // namespace dispersion
