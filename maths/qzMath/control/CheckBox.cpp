// The check box; see CheckBox.h.
#include "maths/qzMath/control/CheckBox.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzMath::control {

// Frame 1 shows the unchecked state and onFrame the checked one. The clip is used at once, so it
// must not be null.
CheckBox::CheckBox(std::shared_ptr<rt::MovieClip> clip, int onFrame, bool selected)
    : m_clip(std::move(clip)), m_onFrame(onFrame) {
    if (m_onFrame > m_clip->totalFrames()) rt::debug("checkbox:超出范围");
    m_clip->gotoAndStop(1);
    m_clip->setButtonMode(true);
    m_clip->setUseHandCursor(true);
    setSelected(selected);
    m_clip->addEventListener(rt::MouseEvent::CLICK, this, &CheckBox::onClick);
}

// Changes state and picture silently; only a click announces CHANGE.
void CheckBox::setSelected(bool on) {
    m_selected = on;
    m_clip->gotoAndStop(on ? m_onFrame : 1);
}

void CheckBox::onClick(rt::MouseEvent&) {
    if (!m_enable) return;
    setSelected(!m_selected);
    // Sent after the state has flipped, so listeners already see the new value.
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace qzMath::control
