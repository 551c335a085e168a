// The arrow's arithmetic; see ArrowMath.h.
#include "ArrowMath.h"

#include "GlobalVal.h"
#include "runtime/core/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace qzPhysicsSimE40203::arrow {

namespace {
// Stateless arithmetic that SmartLine and MyUtils draw from. y grows downward, so an upward arrow
// has a negative length and a negative shaft extent. labelPlace settles the name label when a
// percentage is set, while labelYAt, shaftExtent and triangleCorners are worked out anew for each
// drawn step.
constexpr double TOP_GAP = 30;         // between a top label's bottom and the start point
constexpr double BOTTOM_GAP = 10;      // between the end point and a bottom label
constexpr double FLAT_LABEL_RISE = 65; // a side label over an arrow of no length
} // namespace

// 0.99878 gives floor(9987.8 + 0.5) = 9988, and so 99.88.
double percentage(double fraction) { return std::floor(fraction * 10000 + 0.5) / 100; }

std::string percentText(double fraction) { return "(" + rt::shortestDecimal(percentage(fraction)) + "%)"; }

// A share of 0 still gives a visible arrow: shaft 1, extra 20, head base 21. Width 150 gives 150,
// 75 and 225; the extra exceeds its minimum once the shaft is wider than 40.
Widths widthsFor(double width) {
    const double shaft = std::max(width, 1.0);
    return {shaft, std::max(shaft * GlobalVal::AppendF, GlobalVal::AppendMinWidth)};
}

int headHeight(double length) {
    return static_cast<int>(std::min(std::trunc(std::fabs(0.5 * length)), double{GlobalVal::ArrowHeight}));
}

// With a head of 40, an upward arrow at -100 has a shaft of -60; at -30 the sum would be 10 and is
// held at 0.
double shaftExtent(double l, int head, bool upward) {
    return upward ? std::min(l + head, 0.0) : std::max(l - head, 0.0);
}

rt::Point labelPlace(LabelPos pos, rt::Point start, rt::Point end, double labelWidth, double labelHeight,
                     double sideGap) {
    switch (pos) {
    case LabelPos::Top:
        return {start.x - labelWidth / 2, start.y - labelHeight - TOP_GAP};
    case LabelPos::Bottom:
        return {end.x - labelWidth / 2, end.y + BOTTOM_GAP};
    case LabelPos::Left:
        // Measured from half the width of a full-share arrow, so the label's distance does not
        // change with the share.
        return {std::max(start.x - GlobalVal::D / 2 - labelWidth - sideGap, 0.0), end.y};
    }
    return start;
}

std::optional<double> labelYAt(LabelPos pos, double tipY, rt::Point start, rt::Point end) {
    switch (pos) {
    case LabelPos::Top:
        return std::nullopt;
    case LabelPos::Bottom:
        return tipY + BOTTOM_GAP;
    case LabelPos::Left:
        return start.y == end.y ? tipY - FLAT_LABEL_RISE : tipY;
    }
    return std::nullopt;
}

std::array<rt::Point, 3> triangleCorners(rt::Point vertex, rt::Point centre, double triangleHeight,
                                         double bottomLineLen) {
    const rt::Point d = vertex - centre;
    const double a = std::atan2(d.y, d.x);
    // The base ends are the points (b, h) and (b, -h) turned by the angle a. When vertex and
    // centre coincide, a and b are both 0 and the base stands upright through the centre.
    const double b = std::max(d.length() - triangleHeight, 0.0);
    const double h = bottomLineLen / 2;
    const double c = std::cos(a), s = std::sin(a);
    return {vertex, centre + rt::Point{b * c - h * s, b * s + h * c},
            centre + rt::Point{b * c + h * s, b * s - h * c}};
}

} // namespace qzPhysicsSimE40203::arrow
