// The chart title's field: a commit (focus loss, or Enter released in it) of a text other than the
// last committed one makes it the committed text and sends "change".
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

class StrText : public rt::EventDispatcher {
public:
    explicit StrText(std::shared_ptr<rt::TextField> textField);
    // Shows the text and commits it without notice.
    void setText(const std::string& text);
    const std::shared_ptr<rt::TextField>& text() const { return _text; }

private:
    void commit();
    void onKeyUp(rt::KeyboardEvent& e);
    void onFocusOut(rt::FocusEvent& e);

    std::shared_ptr<rt::TextField> _text;
    std::string _prevStr;
};

} // namespace dispersion
