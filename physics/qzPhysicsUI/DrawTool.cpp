// Dashed lines; see DrawTool.h.
#include "physics/qzPhysicsUI/DrawTool.h"

#include <cmath>

namespace qzPhysicsUI {

void DrawTool::drawDotLine(rt::Graphics* target, std::optional<rt::Point> start, std::optional<rt::Point> end,
                           double dashLength, double gapLength, int length) {
    // Positive steps keep the loop below advancing; the negated comparisons also turn away NaN.
    if (!target || !start || !end || !(dashLength > 0) || !(gapLength > 0)) return;
    double dx = end->x - start->x, dy = end->y - start->y;
    double angle = std::atan2(dy, dx);
    double total = length == -1 ? std::hypot(dx, dy) : length;
    double c = std::cos(angle), s = std::sin(angle);
    // For a total of 12 with dash and gap 5, the dashes run 0 to 5 and 10 to 12; the next start,
    // 17, ends the loop.
    for (double d = 0; d <= total;) {
        target->moveTo(start->x + d * c, start->y + d * s);
        d += dashLength;
        if (d > total) d = total;
        target->lineTo(start->x + d * c, start->y + d * s);
        d += gapLength;
    }
}

} // namespace qzPhysicsUI
