// The life of one tween: pending until its start, running until its end, then done.
#include "runtime/tween/Tween.h"

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/TweenEngine.h"

#include <algorithm>
#include <exception>
#include <string>

namespace rt {

namespace {
// Clock and timeline times are sums of doubles; a tick planned for an end lands within this of it.
constexpr double slackMs = 1e-6;

// Stops exceptions from user callbacks here, so one that throws does not cut short the pass over
// the other tweens. An empty function is skipped.
void guarded(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        debug(std::string("tween: ") + what + " threw: " + e.what());
    } catch (...) {
        debug(std::string("tween: ") + what + " threw");
    }
}
} // namespace

Tween::Tween(const std::shared_ptr<DisplayObject>& target, double startMs, double durationMs,
             const TweenVars& vars, TweenOptions options, uint64_t bornTick)
    : m_target(target), m_hasTarget(true), m_start(startMs), m_duration(durationMs), m_channels(vars),
      m_options(std::move(options)), m_bornTick(bornTick) {
    // advance() calls the easing without a null check and relies on this default.
    if (!m_options.ease) m_options.ease = easing::defaultEase;
}

std::shared_ptr<Tween> Tween::call(double atMs, std::function<void()> fn, uint64_t bornTick) {
    TweenOptions options;
    options.onComplete = std::move(fn);
    auto tween = std::make_shared<Tween>(nullptr, atMs, 0, TweenVars{}, std::move(options), bornTick);
    // The constructor assumes a target. Left true, the flag would make advance() take the missing
    // target for a destroyed one and finish without running fn.
    tween->m_hasTarget = false;
    return tween;
}

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds,
                                 const TweenVars& vars, TweenOptions options) {
    return TweenEngine::current().to(target, seconds, vars, std::move(options));
}

std::shared_ptr<Tween> Tween::delayedCall(double seconds, std::function<void()> fn) {
    return TweenEngine::current().delayedCall(seconds, std::move(fn));
}

void Tween::killTweensOf(const std::shared_ptr<DisplayObject>& target) {
    TweenEngine::current().killTweensOf(target.get());
}

bool Tween::targets(const DisplayObject* object) const {
    // The null check matters: a destroyed target also locks to null and would otherwise match a
    // null object.
    if (!m_hasTarget || !object) return false;
    auto target = m_target.lock();
    return target.get() == object;
}

std::optional<double> Tween::nextChange() const {
    switch (m_state) {
    case State::Pending:
        return m_start;
    case State::Running:
        return endMs();
    case State::Done:
        break;
    }
    return std::nullopt;
}

void Tween::start(TweenEngine& engine) {
    if (m_state != State::Pending) return;
    auto target = m_target.lock();
    if (m_hasTarget && !target) {
        m_state = State::Done;
        return;
    }
    // Start values are read now, not at construction, so changes made to the target while the
    // tween was pending count.
    if (target) m_channels.capture(*target);
    m_state = State::Running;
    if (target) engine.takeOver(*this, target.get());
}

void Tween::advance(double time, TweenEngine& engine) {
    if (m_state == State::Done) return;
    // The strong reference keeps the target alive through rendering and both callbacks.
    auto target = m_target.lock();
    if (m_hasTarget && !target) {
        m_state = State::Done;
        return;
    }
    if (m_state == State::Pending) {
        // The slack lets a tick that falls short of the start by rounding alone still start the
        // tween.
        if (time < m_start - slackMs) return;
        start(engine);
        if (m_state != State::Running) return;
    }
    // A late tick can do everything in one call: with start 1000 and duration 500, a first tick at
    // 1700 starts, renders the end and completes.
    const bool atEnd = time >= endMs() - slackMs;
    // At the end p is exactly 1, and a tween of zero duration takes this branch too, so it never
    // divides by zero. The clamp covers a start taken slightly early through the slack.
    const double p = atEnd ? 1 : std::clamp((time - m_start) / m_duration, 0.0, 1.0);
    if (target) m_channels.render(*target, m_options.ease(p), atEnd);
    guarded(m_options.onUpdate, "update callback");
    // The update callback may have killed the tween; then no completion follows.
    if (!atEnd || m_state == State::Done) return;
    // Set before the completion callback, which therefore sees the tween as no longer active.
    m_state = State::Done;
    if (target) m_channels.finish(*target);
    guarded(m_options.onComplete, "completion callback");
}

void Tween::takeOver(uint32_t channels) {
    // An empty request must return early: a tween that animates no channels has an empty mask
    // already and would be stopped by the test below.
    if (channels == 0 || m_state == State::Done) return;
    m_channels.drop(channels);
    if (m_channels.mask() == 0) m_state = State::Done;
}

} // namespace rt
