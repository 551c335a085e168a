// What a value tip reads at a point of its curve: "(A°,Y)" with the function's argument in whole
// degrees and the value cut toward zero to three decimals, and where it stands.
#pragma once

#include "maths/qzMathTrigonometric/model/Curve.h"

#include <optional>
#include <string>

namespace qzMathTrigonometric {

// "(", the angle, "°,", the value, ")". The value is cut toward zero to three decimals by the
// framework's guarded cut, so values that floating point gives a hair below the exact one read
// exactly (sin 30° 0.5, tan 45° 1, cos 90° 0); a negative zero reads 0.
std::string tipText(double angle, double y);

struct TipPlacement {
    double x{0};
    double y{0};
    std::string text;
};
// The tip of the curve at chart x px: its point and text, or none when the point does not lie
// strictly inside the chart's height (the tip then keeps its place and text).
std::optional<TipPlacement> placeTip(const Curve& curve, const ChartView& view, double px);

} // namespace qzMathTrigonometric
