// The select button; see SelectButton.h.
#include "physics/qzPhysicsUI/SelectButton.h"

namespace qzPhysicsUI {

// Shows the selected, unselected or roll-over frame and keeps the hand cursor in line with it.
void SelectButton::onConstructed() {
    setMouseChildren(false);
    setButtonMode(true);
    setSelect(false);
    addEventListener(rt::MouseEvent::ROLL_OVER, this, &SelectButton::onRollOver);
    addEventListener(rt::MouseEvent::ROLL_OUT, this, &SelectButton::onRollOut);
}

void SelectButton::setSelect(bool v) {
    gotoAndStop(v ? "selected" : "unselected");
    isSelected = v;
    // Unselecting a button that does not take the pointer leaves its hand cursor off.
    if (v)
        setUseHandCursor(false);
    else if (mouseEnabled())
        setUseHandCursor(true);
}

void SelectButton::setIsLock(bool value) {
    setMouseEnabled(value);
    setUseHandCursor(value);
}

void SelectButton::onRollOver(rt::MouseEvent&) {
    if (isMouseEffect && !isSelected) gotoAndStop("over");
}

void SelectButton::onRollOut(rt::MouseEvent&) {
    // The state is tested again here: a button selected while the pointer was over it keeps its
    // selected frame.
    if (isMouseEffect && !isSelected) gotoAndStop("unselected");
}

} // namespace qzPhysicsUI
