/*
 * Draws the optional backdrop in the window's own graphics, sized once at construction, and lets a
 * window take itself off its parent.
 */
#include "maths/AppLib/WinBase.h"

#include "maths/AppLib/G.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace AppLib {

WinBase::WinBase(bool backdrop, std::uint32_t color, double alpha) {
    if (!backdrop) return;
    graphics().beginFill(color, alpha);
    graphics().drawRect(0, 0, G::width(), G::height());
    graphics().endFill();
}

void WinBase::close() {
    if (auto* parent = this->parent()) parent->removeChild(this);
}

} // namespace AppLib
