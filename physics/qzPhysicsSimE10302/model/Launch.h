// The launch as plain arithmetic: the three phases of a tick (start-up, escape, fall), the
// magnifier's scale and the speed text. The document runs one phase function a tick.
#pragma once

#include <string>

namespace qzPhysicsSimE10302 {

// The rocket's reference point on the ground, in design-area points (y grows downward).
constexpr double GROUND_Y = 670.65;
constexpr double PROGRESS_STEP = 0.3;
constexpr double TICK_MS = 30;

enum class Phase { StartUp, Escape, Fall, Landed };

struct Flight {
    double y{GROUND_Y};
    double progress{0};
    int rocketFrame{2};
    Phase phase{Phase::StartUp};
};

// What a tick asks of the screen besides the rocket's place and frame.
struct TickEffects {
    bool success{false};      // show the success clip and set it playing
    bool failure{false};      // show the failure clip and set it playing
    bool enableTab{false};    // the picker responds again
    bool enableScroll{false}; // the slider and the stepping buttons respond again
};

// One tick of the start-up phase; at its end the phase becomes Fall (speed below the escape
// velocity) or Escape, which runs from the next tick.
TickEffects startupTick(Flight& flight, double speed, double escapeVelocity);
// One tick of the escape phase, at the speed current at that tick.
TickEffects runTick(Flight& flight, double speed);
// One tick of the fall phase of body `index`; on the ground the phase becomes Landed.
TickEffects dropTick(Flight& flight, int index);
// The tick of whichever phase the flight is in; a landed flight stays as it is.
TickEffects tick(Flight& flight, int index, double speed);

// The magnifier's scale of a picker clip dx points from the pointer.
double getScale(double dx);

// The speed with exactly one decimal: cut after the first digit behind the point, ".0" added to a
// whole number.
std::string speedText(double speed);

} // namespace qzPhysicsSimE10302
