// The axis field; see Text21.h.
#include "maths/dispersion/view/Text21.h"

#include "maths/dispersion/model/FieldRules.h"

namespace dispersion {

Text21::Text21(std::shared_ptr<rt::TextField> textField, double value) : NumberText(std::move(textField)) {
    setValue(value);
}

void Text21::handleInput() {
    const double number = getNum();
    // Compared as shown text and before setValue() runs: 007 typed over an accepted 7 is no
    // change, although the field is still rewritten.
    const bool changed = shownNumber(number) != _prevStr;
    setValue(number);
    if (changed) dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace dispersion
