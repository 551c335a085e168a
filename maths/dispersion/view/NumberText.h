// The base of the statistics tool's whole-number fields: digits only, a commit on focus loss and on
// the release of Enter (or the keypad's) that runs handleInput(), and the last accepted text.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class FocusEvent;
class KeyboardEvent;
class TextField;
} // namespace rt

namespace dispersion {

class NumberText : public rt::EventDispatcher {
public:
    explicit NumberText(std::shared_ptr<rt::TextField> textField);
    ~NumberText() override = default;

    // Shows the number in shortest form and makes that text the last accepted one.
    void setValue(double number);
    std::string getText() const;
    // The text shown as a number; empty gives 0.
    double getNum() const;
    // Whether the pointer reaches the field.
    void setEnable(bool on);

    const std::shared_ptr<rt::TextField>& textField() const { return _textField; }
    const std::string& acceptedText() const { return _prevStr; }

protected:
    // The commit; nothing here.
    virtual void handleInput() {}

    std::shared_ptr<rt::TextField> _textField;
    std::string _prevStr;

private:
    void onKeyUp(rt::KeyboardEvent& e);
    void onFocusOut(rt::FocusEvent& e);
};

} // namespace dispersion
