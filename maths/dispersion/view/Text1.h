// The random-data menu's field: digits only, at most a given number of them, clamped to its lowest
// and highest value on every commit (an empty text stays empty). A commit by Enter or the keypad's
// Enter (not by focus loss) sends "complete", also when the text is empty.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class FocusEvent;
class KeyboardEvent;
class TextField;
} // namespace rt

namespace dispersion {

class Text1 : public rt::EventDispatcher {
public:
    Text1(std::shared_ptr<rt::TextField> textField, int maxChars, double lowest, double highest,
          double value);

    const std::shared_ptr<rt::TextField>& textField() const { return m_textField; }

private:
    void commit();
    void onKeyUp(rt::KeyboardEvent& e);
    void onFocusOut(rt::FocusEvent& e);

    std::shared_ptr<rt::TextField> m_textField;
    double m_lowest;
    double m_highest;
};

} // namespace dispersion
