// The solver's number field: a range, an arrow step and optionally a refused value. Every value it
// stores keeps one decimal (FieldRules.h). A commit on the refused value sends "error" and blocks
// further commits with the typed text left, until reset(); without an "error" listener the field
// puts its last committed text back. Every accepted commit and every arrow press sends "change".
#pragma once

#include "maths/qzMath/control/NumberTextBase.h"
#include "maths/qzMathSolvIne/model/FieldRules.h"

namespace qzMathSolvIne {

class NumberText : public qzMath::control::NumberTextBase {
public:
    // The point may be typed when allowPoint, the minus sign when the range goes below 0; at most
    // four characters.
    NumberText(std::shared_ptr<rt::TextField> textField, double value, bool allowPoint, FieldRange range);

    // Puts back the last committed text and takes commits again.
    void reset();
    const FieldRange& range() const { return _range; }

protected:
    bool handle() override;
    void keyUp() override;
    void keyDown() override;

private:
    void store(double number);

    FieldRange _range;
};

} // namespace qzMathSolvIne
