// The linear tool's number field: a commit is cut toward zero to one decimal, the arrow keys step
// to the next multiple of 0.5 (when stepping), and each accepted change sends "change". Without
// stepping the field takes digits and the minus sign only (the derive panel's whole-number vertices).
#pragma once

#include "maths/qzMath/control/NumberTextBase.h"

namespace qzMathLinear {

class NumberText : public qzMath::control::NumberTextBase {
public:
    NumberText(std::shared_ptr<rt::TextField> textField, double value, bool stepping = true);

    // The field without a value: an empty text, committed.
    void clear();
    // The field's number: an empty field reads 0.
    double number() const;

protected:
    bool handle() override;
    void keyUp() override;
    void keyDown() override;

private:
    void store(double number);

    bool _stepping;
};

} // namespace qzMathLinear
