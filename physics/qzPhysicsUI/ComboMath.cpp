// Drop-down list arithmetic; see ComboMath.h.
#include "physics/qzPhysicsUI/ComboMath.h"

#include <cmath>

namespace qzPhysicsUI::combo {

double windowHeight(unsigned displayItemNum) { return ROW_HEIGHT * (displayItemNum + 0.5); }

double listTopAfterSelect(double listTop, int k, double windowTop, double windowHeight) {
    double rowBottom = (k + 1) * ROW_HEIGHT;
    // With the window at 30 and 162.5 high, row 7 ends at 200 in the list; 30 + 200 passes 192.5,
    // so the top becomes -7.5.
    if (listTop + rowBottom > windowTop + windowHeight) return windowTop - (rowBottom - windowHeight);
    return listTop;
}

std::optional<rt::Rectangle> dragBounds(double dy, double rowsHeight, double listX, double windowTop,
                                        double windowHeight) {
    if (std::fabs(dy) <= CLICK_DY) return std::nullopt;
    double overflow = rowsHeight - windowHeight;
    if (overflow <= 0) return std::nullopt;
    // Rows 250 high in that window overflow by 87.5, so y runs from -57.5 to 30.
    return rt::Rectangle{listX, windowTop - overflow, 0, overflow};
}

} // namespace qzPhysicsUI::combo
