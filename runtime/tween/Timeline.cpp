// Timeline time, its children and play/pause/clear.
#include "runtime/tween/Timeline.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rt {

// Runs tweens and callbacks on a time that stands still while paused: local time is the held time
// plus, when playing, the clock time since play(). Tweens and callbacks are both Tween objects in
// one list sorted by start, and advance() passes them the local time of a tick. Children count in
// milliseconds, the public calls in seconds. The engine is held weakly, so methods lock it before
// use.
std::shared_ptr<Timeline> Timeline::create() { return TweenEngine::current().timeline(); }

double Timeline::checkedSeconds(double seconds, const char* what) const {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    debug(std::string("timeline: ") + what + " is negative or not a number; using 0");
    return 0;
}

double Timeline::clockNow() const {
    auto engine = m_engine.lock();
    // With the engine gone, the elapsed time comes out as 0 and localMs() falls back to the held
    // time.
    return engine ? engine->clock().now() : m_origin;
}

double Timeline::localMs() const { return m_playing ? m_heldMs + (clockNow() - m_origin) : m_heldMs; }

std::shared_ptr<Tween> Timeline::add(double atSeconds, const std::shared_ptr<DisplayObject>& target,
                                     double seconds, const TweenVars& vars, TweenOptions options) {
    auto engine = m_engine.lock();
    const uint64_t born = engine ? engine->tickCount() : 0;
    // The delay simply moves the start: offset 1.5 and delay 0.5 start at 2000 ms. It is read
    // here, before options is moved from.
    double at = checkedSeconds(atSeconds, "offset") + checkedSeconds(options.delay, "delay");
    double length = checkedSeconds(seconds, "duration");
    auto tween = std::make_shared<Tween>(target, at * 1000, length * 1000, vars, std::move(options), born);
    if (!target) {
        debug("timeline: tween without a target; nothing animates");
        // The caller still gets a handle, already done and never inserted.
        tween->kill();
        return tween;
    }
    insert(tween);
    return tween;
}

void Timeline::call(double atSeconds, std::function<void()> fn) {
    auto engine = m_engine.lock();
    insert(Tween::call(checkedSeconds(atSeconds, "callback time") * 1000, std::move(fn),
                       engine ? engine->tickCount() : 0));
}

void Timeline::insert(std::shared_ptr<Tween> child) {
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), child->startMs(),
                                [](double at, const std::shared_ptr<Tween>& c) { return at < c->startMs(); });
    m_children.insert(pos, std::move(child));
    // A paused timeline reports no next change, so only a playing one wakes the engine.
    if (m_playing)
        if (auto engine = m_engine.lock()) engine->wake();
}

void Timeline::play() {
    if (m_playing) return;
    auto engine = m_engine.lock();
    if (!engine) {
        debug("timeline: its tween engine is gone; play ignored");
        return;
    }
    m_origin = engine->clock().now();
    m_playing = true;
    // shared_from_this() requires the timeline to be owned by a shared_ptr.
    engine->playing(shared_from_this());
}

void Timeline::pause() {
    if (!m_playing) return;
    // Must come before m_playing is cleared, because localMs() adds clock time only while playing.
    m_heldMs = localMs();
    m_playing = false;
}

void Timeline::clear() {
    for (auto& child : m_children)
        child->kill();
    m_children.clear();
    m_playing = false;
    m_heldMs = 0;
}

double Timeline::duration() const {
    double end = 0;
    // The list is sorted by start, not end, so the last child need not finish last.
    for (const auto& child : m_children)
        end = std::max(end, child->endMs());
    return end / 1000;
}

void Timeline::advance(uint64_t tick) {
    if (!m_playing) return;
    auto engine = m_engine.lock();
    if (!engine) return;
    const double local = localMs();
    auto children = m_children; // callbacks may add to the timeline or clear it
    // Children born in this tick wait for a later one, and those killed by a callback ignore the
    // call.
    for (auto& child : children)
        if (child->bornTick() < tick) child->advance(local, *engine);
    if (!m_playing) return;
    if (std::none_of(m_children.begin(), m_children.end(), [](const auto& c) { return c->isActive(); })) {
        // An empty or finished timeline pauses itself but keeps its time, so a later play() goes
        // on from here, not from 0.
        m_heldMs = local;
        m_playing = false;
    }
}

bool Timeline::isAnimating() const {
    return m_playing &&
           std::any_of(m_children.begin(), m_children.end(), [](const auto& c) { return c->isStarted(); });
}

std::optional<double> Timeline::nextChange() const {
    if (!m_playing) return std::nullopt;
    const double local = localMs(), now = clockNow();
    std::optional<double> next;
    for (const auto& child : m_children) {
        auto at = child->nextChange();
        if (at && (!next || *at < *next)) next = *at;
    }
    if (!next) return std::nullopt;
    // Shifts local time to clock time: at local 500 and clock 10500, a change at 800 is due at
    // 10800.
    return now + (*next - local);
}

} // namespace rt
