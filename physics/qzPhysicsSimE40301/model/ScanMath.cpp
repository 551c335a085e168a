// The CT scan's arithmetic; see ScanMath.h.
#include "ScanMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qzPhysicsSimE40301 {

int scanAngle(double rotation) {
    if (!std::isfinite(rotation)) return 0;
    const int angle = static_cast<int>(std::floor(std::fmod(rotation + 360, 360)));
    // fmod keeps the sign of a rotation below -360, and a sum just below 360 can round up to it.
    return ((angle % 360) + 360) % 360;
}

double ringRotationToward(double dx, double dy) { return 180 - std::atan2(dx, dy) * 180 / std::numbers::pi; }

double columnTransparency(int black, int grey, double sideA, std::string_view label) {
    const double base = label == "bone" ? 0.94 : 0.91;
    const double n = black + grey / 5.0;
    const double t = sideA > 0 ? base + 17 * (1 - std::pow(1.15, -25 * n / sideA)) / 100 : base;
    return std::min(t, 1.0);
}

int columnAlpha(int black, int grey, double sideA, std::string_view label) {
    return static_cast<int>((1 - columnTransparency(black, grey, sideA, label)) * 255);
}

} // namespace qzPhysicsSimE40301
