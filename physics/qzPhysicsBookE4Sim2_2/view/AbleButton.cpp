// A button with an able and an unable look; see AbleButton.h.
#include "AbleButton.h"

namespace qzPhysicsBookE4Sim2_2 {

void AbleButton::onConstructed() {
    setMouseChildren(false);
    setButtonMode(true);
    setAble(true);
}

void AbleButton::setAble(bool able) {
    m_able = able;
    gotoAndStop(able ? "able" : "unable");
    setMouseEnabled(able);
}

void AbleButton::setRollEffect() {
    if (m_rollEffect) return;
    m_rollEffect = true;
    addEventListener(rt::MouseEvent::ROLL_OVER, this, &AbleButton::onRollOver);
    addEventListener(rt::MouseEvent::ROLL_OUT, this, &AbleButton::onRollOut);
}

void AbleButton::onRollOver(rt::MouseEvent&) {
    if (m_able) gotoAndStop("over");
}

// The pointer input still reports leaving to a button that was disabled under the pointer.
void AbleButton::onRollOut(rt::MouseEvent&) {
    if (m_able) gotoAndStop("able");
}

} // namespace qzPhysicsBookE4Sim2_2
