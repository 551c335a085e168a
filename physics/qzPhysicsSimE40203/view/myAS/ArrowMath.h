// The arithmetic of a wave arrow, without display objects: its percentage and text, its widths, its
// head, the extent of its shaft, where its labels stand and the corners of its head.
#pragma once

#include "runtime/core/Point.h"

#include <array>
#include <optional>
#include <string>

namespace qzPhysicsSimE40203::arrow {

enum class LabelPos { Top, Bottom, Left };

// The fraction in per cent, rounded to two decimals with halves up.
double percentage(double fraction);
// "(" + the percentage in its shortest decimal form + "%)": (100%), (99.88%), (0%).
std::string percentText(double fraction);

// The shaft width (at least 1) and the head's extra base width (half of it, at least 20).
struct Widths {
    double shaft;
    double extra;
    double headBase() const { return shaft + extra; }
};
Widths widthsFor(double width);

// |length| / 2 without its fraction, at most the largest head height.
int headHeight(double length);

// The shaft's signed vertical extent at current length l: the head's height short of the tip, and
// none while the arrow is shorter than its head.
double shaftExtent(double l, int head, bool upward);

// The name label's place after a set of the percentage, from the arrow's points and the label's
// size; sideGap is the edition's room beside the arrow. A side label never begins left of 0.
rt::Point labelPlace(LabelPos pos, rt::Point start, rt::Point end, double labelWidth, double labelHeight,
                     double sideGap);
// The name label's y while the arrow is drawn with its tip at tipY; none for a top label, which stays.
std::optional<double> labelYAt(LabelPos pos, double tipY, rt::Point start, rt::Point end);

// The corners of a head: the vertex, then the two ends of its base, which stands triangleHeight
// short of the vertex on the line from the centre (at the centre when the vertex is nearer).
std::array<rt::Point, 3> triangleCorners(rt::Point vertex, rt::Point centre, double triangleHeight,
                                         double bottomLineLen);

} // namespace qzPhysicsSimE40203::arrow
