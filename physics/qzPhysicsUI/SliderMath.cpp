// Slider arithmetic; see SliderMath.h.
#include "physics/qzPhysicsUI/SliderMath.h"

#include <algorithm>
#include <cmath>

namespace qzPhysicsUI::slider {

namespace {
// Far above the error of a value's round trip through a knob position (about 1e-13 of a step), far
// below any step a module uses.
constexpr double STEP_TOLERANCE = 1e-9;
} // namespace

// Converts between knob positions and values, in both directions, and rounds or snaps the results.
// A horizontal position grows with the value from 0, while a vertical one shrinks, since y runs
// downward. Nothing is stored between calls.
double roundHalfUp(double raw, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::floor(raw * scale + 0.5) / scale;
}

double hRawValue(double position, double travel, double minValue, double maxValue) {
    if (travel == 0) return minValue;
    return minValue + position / travel * (maxValue - minValue);
}

double hPosition(double value, double travel, double minValue, double maxValue) {
    double range = maxValue - minValue;
    if (range == 0) return 0;
    return (value - minValue) / range * travel;
}

double hSteppedPosition(double px, double travel, double minValue, double maxValue, double step) {
    double range = maxValue - minValue;
    double position = px;
    if (travel != 0 && range != 0 && step > 0) {
        // Travel 100, range 10, step 2 and px 37 give floor(1.85 + 0.5) = 2 steps, which is
        // position 40.
        double n = std::floor(px / travel * range / step + 0.5);
        position = n * step / range * travel;
    }
    // With step 4 in that range, px 100 rounds to 3 steps, position 120, and is held at 100.
    // Ordering the bounds keeps the clamp valid for a negative travel.
    return std::clamp(position, std::min(0.0, travel), std::max(0.0, travel));
}

double vRawValue(double position, double trackHeight, double minValue, double maxValue) {
    double travel = trackHeight - NODE_LENGTH;
    if (travel == 0) return minValue;
    return minValue + (trackHeight - position) / travel * (maxValue - minValue);
}

double vPosition(double value, double trackHeight, double minValue, double maxValue) {
    double range = maxValue - minValue;
    if (range == 0) return trackHeight;
    return trackHeight - (value - minValue) / range * (trackHeight - NODE_LENGTH);
}

double cutToStep(double raw, double step) {
    if (!(step > 0)) return raw;
    double steps = raw / step;
    // 0.3 / 0.1 comes out just below 3 and would be cut to 2; the tolerance, pushed away from zero
    // on either side, keeps it 3.
    return std::trunc(steps + std::copysign(STEP_TOLERANCE, steps)) * step;
}

} // namespace qzPhysicsUI::slider
