// The sliders' shared drag lifecycle; see ScrollBar.h.
#include "physics/qzPhysicsUI/ScrollBar.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "runtime/assets/Part.h"

namespace qzPhysicsUI {

namespace {
// Runs one drag of the knob from press to release and leaves the geometry to the subclass hooks. A
// press puts three listeners on the stage, which forward moves and frame ticks; release and lock()
// both end in endDrag, which takes them off. The weak stage pointer doubles as the dragging flag,
// so it is set before dragStarted and cleared before dragEnded.
constexpr uint32_t FILL_COLOR = 0x00BAE5;
constexpr double FILL_CORNER = 4;
} // namespace

void ScrollBar::onConstructed() {
    m_node = rt::part<rt::Sprite>(*this, "node");
    m_track = rt::part<rt::DisplayObject>(*this, "track");
    m_fillContainer = rt::part<rt::Sprite>(*this, "fillContainer");
    if (m_node) {
        m_node->setButtonMode(true);
        m_node->setUseHandCursor(true);
        m_node->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ScrollBar::onNodeDown);
    }
    partsReady();
}

void ScrollBar::lock() {
    // Without the test, dragEnded would run for a drag that never began.
    if (dragging()) endDrag(false);
}

rt::Point ScrollBar::pointerLocal() const {
    auto stage = m_dragStage.lock();
    return globalToLocal(stage ? stage->pointer() : rt::Point{});
}

void ScrollBar::sendScroll() {
    dispatchEvent(qzPhysicsEvents::ScrollBarEvent(qzPhysicsEvents::ScrollBarEvent::SCROLL));
}

void ScrollBar::drawFillRect(double width, double height) {
    if (!m_fillContainer) return;
    auto& g = m_fillContainer->graphics();
    g.clear();
    g.beginFill(FILL_COLOR, 1);
    g.drawRoundRect(0, 0, width, height, FILL_CORNER, FILL_CORNER);
    g.endFill();
}

void ScrollBar::onNodeDown(rt::MouseEvent&) {
    rt::Stage* stage = m_node ? m_node->stage() : nullptr;
    // A second press during a drag is ignored, so the drag keeps its one stage and one set of
    // listeners.
    if (!stage || dragging()) return;
    auto shared = stage->self<rt::Stage>();
    m_dragStage = shared;
    shared->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &ScrollBar::onStageMove);
    shared->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ScrollBar::onStageUp);
    shared->addEventListener(rt::Event::ENTER_FRAME, this, &ScrollBar::onStageTick);
    dragStarted();
}

void ScrollBar::onStageMove(rt::MouseEvent&) { dragMoved(); }

void ScrollBar::onStageUp(rt::MouseEvent&) { endDrag(true); }

void ScrollBar::onStageTick(rt::Event&) { dragTicked(); }

void ScrollBar::endDrag(bool notify) {
    // The strong pointer is taken before the member is reset, so the stage can still be reached
    // for the removals below.
    auto stage = m_dragStage.lock();
    m_dragStage.reset();
    if (stage) {
        stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &ScrollBar::onStageMove);
        stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &ScrollBar::onStageUp);
        stage->removeEventListener(rt::Event::ENTER_FRAME, this, &ScrollBar::onStageTick);
        // Ends the knob's following also when the slider is no longer on that stage.
        stage->endDrag(m_node.get());
    }
    // Runs before the finish event, so its listeners find the subclass's closing work done.
    dragEnded();
    if (notify)
        dispatchEvent(qzPhysicsEvents::ScrollBarEvent(qzPhysicsEvents::ScrollBarEvent::SCROLL_FINISH));
}

} // namespace qzPhysicsUI
