// The check box; see SCheckBox.h.
#include "physics/qzPhysicsUI/SCheckBox.h"

#include "physics/qzPhysicsUI/SCheckBoxEvent.h"

namespace qzPhysicsUI {

// Turns a click into a flipped flag through setChecked, which keeps flag, frame and event in step.
void SCheckBox::onConstructed() {
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
    setChecked(false);
    addEventListener(rt::MouseEvent::CLICK, this, &SCheckBox::onClick);
}

void SCheckBox::setChecked(bool value) {
    // Flag and frame change before the event, so a listener reads the new state.
    m_checked = value;
    gotoAndStop(value ? 2 : 1);
    dispatchEvent(SCheckBoxEvent(SCheckBoxEvent::CHANGE));
}

void SCheckBox::onClick(rt::MouseEvent&) { setChecked(!m_checked); }

} // namespace qzPhysicsUI
