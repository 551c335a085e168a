// The numeric entry field's base; see NumberTextBase.h.
#include "maths/qzMath/control/NumberTextBase.h"

#include "maths/qzMath/control/NumberTextRules.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace qzMath::control {

NumberTextBase::NumberTextBase(std::shared_ptr<rt::TextField> textField, double value)
    : _textField(std::move(textField)) {
    // Gives _prevStr its first text, which handle() falls back on when an entry is refused.
    NumberTextBase::setValue(value);
    // The backslash makes "-" a literal character instead of a range sign. The user thus types a
    // plain minus, while num2Str shows an en dash.
    _textField->setRestrict("0-9.\\-");
    _textField->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &NumberTextBase::onFocusOut);
    _textField->addEventListener(rt::KeyboardEvent::KEY_UP, this, &NumberTextBase::onKeyUp);
}

double NumberTextBase::value() const { return readNumber(str2Num()); }

void NumberTextBase::setValue(double number) {
    _prevStr = num2Str(number);
    _textField->setText(_prevStr);
}

// Reads _prevStr directly, so an override of str2Num() affects value() but not this.
double NumberTextBase::committedValue() const { return readNumber(enDashToMinus(_prevStr)); }

bool NumberTextBase::handle() {
    if (_handling) return false;
    const std::string text = _textField->text();
    // The raw texts are compared, so "-5" typed over a shown en dash and 5 counts as a change and
    // passes. "1.2.3" or a lone "-" is replaced by the committed text.
    if (text == _prevStr || text.empty() || !isReadableNumber(str2Num())) {
        _textField->setText(_prevStr);
        return false;
    }
    return true;
}

std::string NumberTextBase::str2Num() const { return enDashToMinus(_textField->text()); }

std::string NumberTextBase::num2Str(double number) const { return numberText(number); }

void NumberTextBase::onKeyUp(rt::KeyboardEvent& e) {
    switch (e.keyCode()) {
    case rt::Keys::ENTER:
        // The result is dropped here and on focus loss; a subclass acts inside its own handle()
        // override.
        handle();
        break;
    case rt::Keys::UP:
        keyUp();
        break;
    case rt::Keys::DOWN:
        keyDown();
        break;
    default:
        break;
    }
}

void NumberTextBase::onFocusOut(rt::FocusEvent&) { handle(); }

} // namespace qzMath::control
