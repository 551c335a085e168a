// A value box; see ValueBox.h.
#include "ValueBox.h"

#include "runtime/assets/Part.h"
#include "runtime/text/TextField.h"

#include <string>

namespace qzPhysicsBookE4Sim2_2 {

// Looks the field up by name at each call and keeps no pointer, so a box without the field ignores
// text writes and counts as empty.
std::shared_ptr<rt::TextField> ValueBox::txt() const { return rt::part<rt::TextField>(*this, "txt"); }

// Zero counts as a value: the field shows "0" and isEmpty() is then false.
void ValueBox::setValue(unsigned v) {
    if (auto field = txt()) field->setText(std::to_string(v));
    setVisible(true);
}

void ValueBox::setEmpty() {
    if (auto field = txt()) field->setText("");
}

bool ValueBox::isEmpty() const {
    auto field = txt();
    return !field || field->text().empty();
}

} // namespace qzPhysicsBookE4Sim2_2
