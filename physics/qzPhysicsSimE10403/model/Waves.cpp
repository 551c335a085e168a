// The wave-front arithmetic; see Waves.h.
#include "physics/qzPhysicsSimE10403/model/Waves.h"

#include <cmath>

namespace qzPhysicsSimE10403 {

SpeedSetting speedSetting(double p) {
    const double percent = p >= 0 ? 1 - 0.6 * p : 1 + 0.6 * p;
    const double ahead = percent * NORMAL_D;
    double drift = std::fabs(NORMAL_D - ahead) / TRIGGER_FRAME;
    if (p > 0) drift = -drift;
    return {percent, drift, -p * MAX_STREET_SPEED};
}

std::optional<StripPlacement> placeStrips(double streetSpeed, double x1, double width) {
    const double span = width - STRIP_OVERLAP;
    if (streetSpeed > 0) {
        if (x1 >= MAX_X) return StripPlacement{x1 - span, x1};
        if (x1 < 0) return StripPlacement{x1, x1 + span};
        return StripPlacement{x1, x1 - span};
    }
    if (streetSpeed < 0) {
        if (x1 + width <= MAX_X) return StripPlacement{x1 + span, x1};
        if (x1 > 0) return StripPlacement{x1, x1 - span};
        return StripPlacement{x1, x1 + span};
    }
    return std::nullopt;
}

Emission emissionStep(int count) {
    if (count % TRIGGER_FRAME == 0) return {true, 1};
    return {false, count + 1};
}

bool hasLeft(double centreX, double radius, double originX) {
    if (centreX < originX) return centreX + radius > MAX_X;
    return centreX - radius < 0;
}

} // namespace qzPhysicsSimE10403
