// A track runner's arithmetic; see Orbit.h.
#include "physics/qzPhysicsSimE10203/model/Orbit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qzPhysicsSimE10203 {

// Turns a period into a rate and an angle into a place on the track, with no state kept between
// calls. A period of 3.75 years lasts 18750 ms of model time, about 0.000335 radians per
// millisecond.
double anglePerFixTime(TimeType type, double timePerRound) {
    const double years = type == TimeType::Day ? timePerRound / DAY_PER_YEAR : timePerRound;
    return 2 * std::numbers::pi / (years * TIME_PER_YEAR);
}

int trackHalf(double side) { return static_cast<int>(std::floor(side / 2)); }

// Halves of 80 and 100 give a = 100 and b = 80, so a tall track is run as a wide one.
OrbitPoint ellipsePoint(int trackA, int trackB, double angle) {
    const int a = std::max(trackA, trackB);
    const int b = std::min(trackA, trackB);
    return {a * std::cos(angle), b * std::sin(angle)};
}

bool stepDrawsTrail(OrbitPoint previous, OrbitPoint p) {
    return std::hypot(p.x - previous.x, p.y - previous.y) > TRAIL_MIN_STEP;
}

} // namespace qzPhysicsSimE10203
