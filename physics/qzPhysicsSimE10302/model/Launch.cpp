// The launch arithmetic; see Launch.h.
#include "physics/qzPhysicsSimE10302/model/Launch.h"

#include "physics/qzPhysicsSimE10302/model/Bodies.h"
#include "runtime/core/DecimalText.h"

#include <cmath>

namespace qzPhysicsSimE10302 {

namespace {

// The rocket must stand this far above the ground before the start-up ends.
constexpr double CLEARANCE = 27;
// Progress after which the start-up may end, and the escape phase shows its success anyway.
constexpr double STARTUP_PROGRESS = 10;
constexpr double SUCCESS_PROGRESS = 40;
// The slider comes back once an escaping rocket is above this line.
constexpr double SCROLL_BACK_Y = 155;
// Progress below which the engine is still ramping up.
constexpr double RAMP_PROGRESS = 3;

} // namespace

TickEffects startupTick(Flight& flight, double speed, double escapeVelocity) {
    flight.progress += PROGRESS_STEP;
    if (flight.progress < RAMP_PROGRESS) {
        flight.y -= speed * 0.3 * flight.progress / 3;
        flight.rocketFrame = 2;
    } else {
        flight.rocketFrame = 1;
        flight.y -= speed * 0.3;
    }
    if (flight.progress > STARTUP_PROGRESS && GROUND_Y - flight.y > CLEARANCE)
        flight.phase = speed < escapeVelocity ? Phase::Fall : Phase::Escape;
    return {};
}

TickEffects runTick(Flight& flight, double speed) {
    flight.progress += PROGRESS_STEP;
    flight.y -= speed * 0.3;
    TickEffects effects;
    const bool above = flight.y < SCROLL_BACK_Y;
    if (flight.progress > SUCCESS_PROGRESS || above) {
        effects.success = true;
        effects.enableTab = true;
        effects.enableScroll = above;
    }
    return effects;
}

TickEffects dropTick(Flight& flight, int index) {
    const double escapeVelocity = BODIES[static_cast<std::size_t>(index)].escapeVelocity;
    flight.progress += PROGRESS_STEP;
    flight.y += escapeVelocity * 0.3;
    if (index == JUPITER) flight.y += escapeVelocity * 0.15;
    TickEffects effects;
    if (flight.y > GROUND_Y) {
        flight.y = GROUND_Y;
        flight.phase = Phase::Landed;
        flight.rocketFrame = 3;
        effects.failure = true;
        effects.enableTab = true;
        effects.enableScroll = true;
    }
    return effects;
}

TickEffects tick(Flight& flight, int index, double speed) {
    switch (flight.phase) {
    case Phase::StartUp:
        return startupTick(flight, speed, BODIES[static_cast<std::size_t>(index)].escapeVelocity);
    case Phase::Escape:
        return runTick(flight, speed);
    case Phase::Fall:
        return dropTick(flight, index);
    case Phase::Landed:
        break;
    }
    return {};
}

double getScale(double dx) {
    const double distance = std::abs(dx);
    if (distance > 100) return 1;
    return 1.5 - std::sqrt(distance) / 20;
}

std::string speedText(double speed) {
    std::string text = rt::shortestDecimal(speed);
    const auto point = text.find('.');
    if (point == std::string::npos) return text + ".0";
    return text.substr(0, point + 2);
}

} // namespace qzPhysicsSimE10302
