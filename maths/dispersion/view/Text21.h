// The box and dot options menu's axis field: a commit shows the number again (leading zeros go, an
// emptied field shows 0) and sends "change" when that text differs from the last accepted one.
#pragma once

#include "maths/dispersion/view/NumberText.h"

namespace dispersion {

class Text21 : public NumberText {
public:
    Text21(std::shared_ptr<rt::TextField> textField, double value);

protected:
    void handleInput() override;
};

} // namespace dispersion
