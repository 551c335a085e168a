// The base of the graphing tools' numeric entry fields. It restricts typing to digits, "." and "-",
// commits on Enter (or the keypad's) and on focus loss through handle(), runs keyUp()/keyDown() once
// per release of the Up and Down arrows, and shows negative numbers with an en dash. A subclass
// checks a commit that handle() passes, writes value (which commits the text) and sends its
// notifications; the tools draw from committedValue(), never from the live text.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class FocusEvent;
class KeyboardEvent;
class TextField;
} // namespace rt

namespace qzMath::control {

class NumberTextBase : public rt::EventDispatcher {
public:
    // Shows the start value through this class's own setter (a constructor reaches no override): a
    // subclass whose setter differs writes value again in its own constructor.
    NumberTextBase(std::shared_ptr<rt::TextField> textField, double value);
    ~NumberTextBase() override = default;

    // The field's current text as a number, committed or not: empty reads 0, no number NaN.
    double value() const;
    // Shows the number (num2Str) and makes that text the committed one. Sends nothing.
    virtual void setValue(double number);
    // The number of the committed text: what a refused entry under an open dialog leaves drawn.
    double committedValue() const;
    const std::string& committedText() const { return _prevStr; }

    const std::shared_ptr<rt::TextField>& textField() const { return _textField; }

protected:
    // The commit: false (and the committed text back in the field) for an unchanged, empty or
    // unreadable text; true leaves the new text for the subclass. Nothing while _handling is set.
    virtual bool handle();
    virtual void keyUp() {}
    virtual void keyDown() {}
    // The field's text with a leading en dash as "-".
    virtual std::string str2Num() const;
    virtual std::string num2Str(double number) const;

    std::shared_ptr<rt::TextField> _textField;
    std::string _prevStr;
    bool _handling{false};

private:
    void onKeyUp(rt::KeyboardEvent& e);
    void onFocusOut(rt::FocusEvent& e);
};

} // namespace qzMath::control
