// The trigonometric tool's k field: a whole number within a range, stepped by the arrow keys, with
// one value it may refuse (KRules.h). Each accepted change sends "change". A refused commit sends
// "error" when someone listens for it (the scene opens KWin): the field keeps the typed text and
// takes no commit nor arrow key until reset() puts back the last committed text.
#pragma once

#include "maths/qzMath/control/NumberTextBase.h"
#include "maths/qzMathTrigonometric/model/KRules.h"

namespace qzMathTrigonometric {

class NumberText : public qzMath::control::NumberTextBase {
public:
    NumberText(std::shared_ptr<rt::TextField> textField, const KSettings& settings);

    // Takes the limits and shows the start value, which also becomes the committed text; sends
    // nothing.
    void setParams(const KSettings& settings);
    // The last committed text back in the field; commits are taken again.
    void reset();

    const KSettings& settings() const { return m_settings; }
    bool blocked() const { return _handling; }

protected:
    bool handle() override;
    void keyUp() override;
    void keyDown() override;

private:
    void store(double number);

    KSettings m_settings;
};

} // namespace qzMathTrigonometric
