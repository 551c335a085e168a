// The pointer-catching layer; see PopupWindow.h.
#include "physics/qzPhysicsUI/PopupWindow.h"

#include "runtime/core/DesignSize.h"
#include "runtime/display/Stage.h"

namespace qzPhysicsUI {

// Draws the transparent rectangle that takes the pointer; show() draws it just once, so a later
// stage size needs a direct call here.
void PopupWindow::reFill() {
    double width = rt::kDesignWidth, height = rt::kDesignHeight;
    if (rt::Stage* s = stage()) {
        width = s->stageWidth();
        height = s->stageHeight();
    }
    graphics().clear();
    graphics().beginFill(0x000000, 0);
    // 1024 by 768 spans -512, -384 to 512, 384.
    graphics().drawRect(-width / 2, -height / 2, width, height);
    graphics().endFill();
    isFill = true;
}

void PopupWindow::show() {
    if (!isFill) reFill();
    setVisible(true);
}

} // namespace qzPhysicsUI
