// The free drag; see DragObject.h.
#include "maths/qzMath/control/DragObject.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace qzMath::control {

// The fallback reads the member m_handle, as the parameter has been moved from by then. This
// relies on m_handle being declared before m_dragDisplay.
DragObject::DragObject(std::shared_ptr<rt::DisplayObject> handle,
                       std::shared_ptr<rt::DisplayObject> dragDisplay)
    : m_handle(std::move(handle)), m_dragDisplay(dragDisplay ? std::move(dragDisplay) : m_handle) {
    m_handle->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DragObject::onPress);
}

void DragObject::onPress(rt::MouseEvent& e) {
    e.stopPropagation();
    rt::Stage* stage = m_dragDisplay->stage();
    // Off the stage the press is still stopped, but no drag begins and no START is sent.
    if (!stage) return;
    m_dragDisplayStartPos = {m_dragDisplay->x(), m_dragDisplay->y()};
    m_stageStartPos = m_stagePos = {e.stageX(), e.stageY()};
    auto shared = stage->self<rt::Stage>();
    // Held weakly, so the listeners come off the stage where the drag began even if the object has
    // since left it.
    m_dragStage = shared;
    shared->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &DragObject::onMove);
    shared->addEventListener(rt::MouseEvent::MOUSE_UP, this, &DragObject::onRelease);
    dispatchEvent(rt::Event(START));
}

void DragObject::onMove(rt::MouseEvent& e) {
    // Worked from the press, not from the previous move, so nothing accumulates: an object at x 50
    // pressed at stage x 200 stands at 80 when the pointer is at 230.
    m_dragDisplay->setX(m_dragDisplayStartPos.x + (e.stageX() - m_stageStartPos.x));
    m_dragDisplay->setY(m_dragDisplayStartPos.y + (e.stageY() - m_stageStartPos.y));
    // Updated before MOVE goes out, so listeners read the current pointer from stagePos().
    m_stagePos = {e.stageX(), e.stageY()};
    dispatchEvent(rt::Event(MOVE));
}

void DragObject::onRelease(rt::MouseEvent&) {
    if (auto stage = m_dragStage.lock()) {
        stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &DragObject::onMove);
        stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &DragObject::onRelease);
    }
    m_dragStage.reset();
    dispatchEvent(rt::Event(END));
}

} // namespace qzMath::control
