// The cannon's arithmetic; see Cannon.h.
#include "physics/qzPhysicsSimE10301/model/Cannon.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qzPhysicsSimE10301 {

// Computes a shot without keeping state: launchSpeed() takes jian() off the setting, so 9 gives 9
// - 0.39 = 8.61, and orbitStep() advances the caller's Orbit in place.
double jian(double s) { return s <= 8 ? 0.5 : 0.5 - (s - 8) / 10 - (s - 8) / 100; }

double launchSpeed(double s) { return s - jian(s); }

rt::Result<double> settingFromText(std::string_view text) {
    double s = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), s);
    // The whole text must be consumed, so "2.5x" fails, and the finite test rejects "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(s))
        return rt::fail("not a speed: \"" + std::string(text) + "\"");
    return s;
}

rt::Point ballPosition(double theta, double r) {
    return {center_1X + r * std::sin(theta), center_1Y - r * std::cos(theta)};
}

StepOutcome orbitStep(Orbit& orbit, double v0) {
    const double c = std::cos(orbit.theta);
    // At v0 near 8.15 the GM term is 1 and r stays at r_0, a circle.
    orbit.r = r_0 / (c + (1 - c) * GM / (r_0 * v0 * v0));
    orbit.theta += r_0 * v0 * delta_t / (orbit.r * orbit.r);
    return {orbit.r<r_E, orbit.theta> LAST_ANGLE};
}

} // namespace qzPhysicsSimE10301
