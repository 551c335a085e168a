// The arithmetic of Newton's cannon, free of any display: the launch speed from the setting, the
// ball's place on the screen, and one step along the orbit with its two stop rules.
#pragma once

#include "runtime/core/Point.h"
#include "runtime/core/Result.h"

#include <cstdint>
#include <numbers>
#include <string_view>

namespace qzPhysicsSimE10301 {

// The Earth's centre on the design area, its radius, the launch radius and GM in the same units.
constexpr double center_1X = 588, center_1Y = 309;
constexpr double r_E = 80;
constexpr double r_0 = 113;
constexpr double GM = 7500;
// The launch angle from straight up, positive clockwise on the screen.
constexpr double angle_0 = 0.08;
constexpr double delta_t = 0.5;
// A shot stops once the ball has gone this far round.
constexpr double LAST_ANGLE = angle_0 + 1.99 * std::numbers::pi;
constexpr double squareSize = 1.5;
constexpr std::uint32_t TRAIL_COLOUR = 0xFF0000;

// The slider's range and step, and the setting at start.
constexpr double SPEED_MIN = 2.5, SPEED_MAX = 10.5, SPEED_STEP = 0.1;

// The correction taken off the setting s: 0.5 up to 8, less above it.
double jian(double s);
// The launch speed v_0 = s - jian(s): 2.0 at 2.5, 7.5 at 8, 10.275 at 10.5.
double launchSpeed(double s);
// The setting written in a speed text ("2.5", "3"); an error for anything that is not a number.
rt::Result<double> settingFromText(std::string_view text);

// The ball's place on the design area at angle theta and distance r from the centre.
rt::Point ballPosition(double theta, double r);

struct Orbit {
    double theta{angle_0};
    double r{r_0};
};

struct StepOutcome {
    bool hitEarth;   // r fell below the Earth's radius
    bool wentAround; // theta passed LAST_ANGLE
};

// One step at launch speed v0: r from the orbit equation at the present theta, then theta on by
// the constant angular momentum at that new r.
StepOutcome orbitStep(Orbit& orbit, double v0);

} // namespace qzPhysicsSimE10301
