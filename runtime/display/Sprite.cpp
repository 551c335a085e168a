/*
 * Starts and ends dragging by handing a DragState to the stage; off stage, both calls do nothing.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"

namespace rt {

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    DragState drag;
    drag.target = std::static_pointer_cast<Sprite>(shared_from_this());
    drag.lockCenter = lockCenter;
    drag.bounds = bounds;
    if (Stage* s = stage()) {
        Point pointer = parent() ? parent()->globalToLocal(s->pointer()) : s->pointer();
        // Keeps the grab distance in parent space: a sprite at x 50 grabbed at 42 keeps an offset
        // of 8.
        drag.offset = lockCenter ? Point{} : Point{x() - pointer.x, y() - pointer.y};
        s->beginDrag(drag);
        s->updateDrag(s->pointer()); // a locked centre or the bounds apply at once
    }
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

} // namespace rt
