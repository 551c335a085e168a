// One tween: animates the channels of one target from the values it finds when it starts to its end
// values, over a duration with an easing; or, without a target, a call at a time. The handle that
// Tween::to returns; the engine or a timeline drives it.
#pragma once

#include "runtime/tween/TweenChannels.h"
#include "runtime/tween/TweenOptions.h"
#include "runtime/tween/TweenVars.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace rt {

class DisplayObject;
class TweenEngine;

class Tween {
public:
    // Times are milliseconds in the time base of the owner: the clock for free tweens, the
    // timeline's own time for its children. bornTick is the engine tick during which it was made.
    Tween(const std::shared_ptr<DisplayObject>& target, double startMs, double durationMs,
          const TweenVars& vars, TweenOptions options, uint64_t bornTick);
    // A target-less tween of no duration that runs fn at atMs.
    static std::shared_ptr<Tween> call(double atMs, std::function<void()> fn, uint64_t bornTick);

    // The current engine's to(), delayedCall() and killTweensOf().
    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, double seconds,
                                     const TweenVars& vars, TweenOptions options = {});
    static std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn);
    static void killTweensOf(const std::shared_ptr<DisplayObject>& target);

    // Stops where it is: no further updates and no completion.
    void kill() { m_state = State::Done; }
    bool isActive() const { return m_state != State::Done; }
    bool isStarted() const { return m_state == State::Running; }
    double startMs() const { return m_start; }
    double endMs() const { return m_start + m_duration; }

    // Engine side.
    bool targets(const DisplayObject* object) const;
    uint64_t bornTick() const { return m_bornTick; }
    uint32_t channels() const { return m_channels.mask(); }
    // The next time at which the tween starts or ends, if it is still to come.
    std::optional<double> nextChange() const;
    // Captures the start values and takes the channels over from the target's running tweens.
    void start(TweenEngine& engine);
    // Renders the tween at time; starts it first when its start has come; completes it at its end.
    void advance(double time, TweenEngine& engine);
    // Gives up channels to a later tween; with none left the tween stops silently.
    void takeOver(uint32_t channels);

private:
    enum class State { Pending, Running, Done };

    std::weak_ptr<DisplayObject> m_target;
    bool m_hasTarget{false};
    double m_start{0};
    double m_duration{0};
    TweenChannels m_channels;
    TweenOptions m_options;
    uint64_t m_bornTick{0};
    State m_state{State::Pending};
};

} // namespace rt
