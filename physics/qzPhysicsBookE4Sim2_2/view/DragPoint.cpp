// A tone point; see DragPoint.h.
#include "DragPoint.h"

namespace qzPhysicsBookE4Sim2_2 {

void DragPoint::onConstructed() {
    gotoAndStop(1);
    setMouseChildren(false);
    setButtonMode(true);
}

// Has to come before the first init, which returns the point to sx and sy and chooses its branch
// by type.
void DragPoint::setUp(unsigned pointIndex, unsigned pointType, rt::Rectangle band) {
    index = pointIndex;
    type = pointType;
    dragRect = band;
    sx = x();
    sy = y();
}

void DragPoint::init() {
    setX(sx);
    setY(sy);
    if (isRed())
        activate(true);
    else
        activate(false, false);
    setVisible(true);
}

void DragPoint::activate(bool active, bool canMouse) {
    m_isActive = active;
    if (isRed()) return;
    gotoAndStop(active ? 2 : 1);
    // An inactive common point with canMouse can still be pressed to hear its tone; the document
    // starts a drag only when isActive.
    setMouseEnabled(active || canMouse);
}

} // namespace qzPhysicsBookE4Sim2_2
