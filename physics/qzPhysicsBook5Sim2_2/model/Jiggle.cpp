// The jiggle's arithmetic; see Jiggle.h.
#include "Jiggle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace qzPhysicsBook5Sim2_2 {

UniformSource machineUniformSource() {
    // The engine is held by shared pointer, so copies of the returned function continue one
    // sequence instead of repeating it.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

rt::Point targetPoint(rt::Point fix, double u1, double u2, double amplitude) {
    const double angle = 2 * std::numbers::pi * u1;
    // With u2 = 0.5 and amplitude 1.5 this is (2.55 + 0.765) * 1.5, about 4.97 points.
    const double distance = (MIN_MOVE_RANGE + u2 * (MAX_MOVE_RANGE - MIN_MOVE_RANGE)) * amplitude;
    return {fix.x + distance * std::cos(angle), fix.y + distance * std::sin(angle)};
}

rt::Point drawTargetPoint(rt::Point fix, double amplitude, const UniformSource& uniform) {
    // Separate statements fix the order of the draws, which function arguments would leave open.
    const double u1 = uniform();
    const double u2 = uniform();
    return targetPoint(fix, u1, u2, amplitude);
}

double hopSeconds(rt::Point from, rt::Point to, double speed) {
    // The negated test also catches NaN.
    if (!(speed > 0)) return MIN_HOP_SECONDS;
    return std::max(rt::Point::distance(from, to) / speed, MIN_HOP_SECONDS);
}

} // namespace qzPhysicsBook5Sim2_2
