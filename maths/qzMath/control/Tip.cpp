// The draggable label; see Tip.h.
#include "maths/qzMath/control/Tip.h"

#include "maths/AppLib/G.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzMath::control {

Tip::Tip(std::shared_ptr<rt::MovieClip> clip) : m_ui(std::move(clip)) {
    m_ui->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Tip::onPress);
}

void Tip::onPress(rt::MouseEvent& e) {
    e.stopPropagation();
    auto root = AppLib::G::root();
    // Without a root the press is swallowed but no drag starts.
    if (!root) return;
    m_startX = m_ui->x();
    m_startStageX = e.stageX();
    // Kept weakly, so the release unregisters from the root that the press used.
    m_dragRoot = root;
    root->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Tip::onMove);
    root->addEventListener(rt::MouseEvent::MOUSE_UP, this, &Tip::onRelease);
}

void Tip::onMove(rt::MouseEvent& e) {
    // Proposed from the press position, so wherever the owner places the label meanwhile does not
    // shift the next proposal. A label at x 120 pressed at stage x 300 proposes 160 when the
    // pointer reaches 340.
    m_moveX = m_startX + (e.stageX() - m_startStageX);
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

void Tip::onRelease(rt::MouseEvent&) {
    if (auto root = m_dragRoot.lock()) {
        root->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Tip::onMove);
        root->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &Tip::onRelease);
    }
    m_dragRoot.reset();
}

} // namespace qzMath::control
