// The rules of the k fields of curves 2 and 3, which depend on the curve's transformation: range,
// arrow step, length of the text and the one value refused (k = 0 as a multiplier), and what the
// arrow keys and a commit make of a number. k is always a whole number.
#pragma once

#include "maths/qzMathTrigonometric/model/Curve.h"

#include <optional>

namespace qzMathTrigonometric {

struct KSettings {
    double minimum{-10};
    double maximum{10};
    double step{1};
    int maxChars{3};
    std::optional<double> invalid;
    // The value k takes when the transformation is chosen.
    double start{0};

    bool operator==(const KSettings&) const = default;
};

// f(x) + k and k·x ranges -10..10 by 1; f(x + k) -360..360 by 10 with four characters; the
// multipliers refuse 0 and start at 1.
KSettings kSettings(Transformation transformation);

// Only digits and the minus sign may be typed.
constexpr const char* K_CHARACTERS = "0-9\\-";

// The Up arrow: value + step, held at the maximum, stepping over the refused value.
double stepUp(double value, const KSettings& settings);
// The Down arrow: the mirror.
double stepDown(double value, const KSettings& settings);

// A typed number: refused when it is the refused value, else clamped to the range (not snapped to
// the step).
struct KCommit {
    bool refused{false};
    double value{0};
};
KCommit commitK(double typed, const KSettings& settings);

} // namespace qzMathTrigonometric
