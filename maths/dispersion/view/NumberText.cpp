// The statistics fields' base; see NumberText.h.
#include "maths/dispersion/view/NumberText.h"

#include "maths/dispersion/model/FieldRules.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace dispersion {

NumberText::NumberText(std::shared_ptr<rt::TextField> textField) : _textField(std::move(textField)) {
    _textField->setRestrict("0-9");
    _textField->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &NumberText::onFocusOut);
    _textField->addEventListener(rt::KeyboardEvent::KEY_UP, this, &NumberText::onKeyUp);
}

// Stored and shown text are set together, so a later cancel has this number to go back to.
// handleInput() is not run.
void NumberText::setValue(double number) {
    _prevStr = shownNumber(number);
    _textField->setText(_prevStr);
}

std::string NumberText::getText() const { return _textField->text(); }

// Reads the shown text, which may not be committed yet; acceptedText() gives the committed one.
double NumberText::getNum() const { return digitsValue(getText()); }

void NumberText::setEnable(bool on) { _textField->setMouseEnabled(on); }

void NumberText::onKeyUp(rt::KeyboardEvent& e) {
    // Enter leaves the focus in place, so a later focus loss commits again; handleInput() must
    // bear being run twice.
    if (e.keyCode() == rt::Keys::ENTER) handleInput();
}

void NumberText::onFocusOut(rt::FocusEvent&) { handleInput(); }

} // namespace dispersion
