// The manipulation value field: a commit of a new value (leading zeros gone) sends "change" and then
// waits for its owner: confirm() accepts the text shown, cancel() shows the last accepted one again.
// While it waits every commit is ignored. At most 9 digits, so a value always fits 32 bits.
#pragma once

#include "maths/dispersion/view/NumberText.h"

namespace dispersion {

class Text22 : public NumberText {
public:
    static constexpr int MAX_DIGITS = 9;

    explicit Text22(std::shared_ptr<rt::TextField> textField);

    void confirm();
    void cancel();
    bool waiting() const { return _handling; }

protected:
    void handleInput() override;

    bool _handling{false};
};

} // namespace dispersion
