// The tick of the tween engine: free tweens in the order they were made, then playing timelines.
#include "runtime/tween/TweenEngine.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace rt {

namespace {
constexpr double defaultFrameRate = 60;
// Tolerance in milliseconds when wake() compares a start or end with the frame tick.
constexpr double slackMs = 1e-6;

// The pointer does not own the engine, so whoever installs one must install another, or null,
// before it is destroyed.
TweenEngine*& installedEngine() {
    static TweenEngine* engine = nullptr;
    return engine;
}

// Infinity is turned into 0 as well, so the times computed from the result have a finite length to
// work with.
double checkedSeconds(double seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    debug(std::string("tween: ") + what + " is negative or not a number; using 0");
    return 0;
}
} // namespace

// The constructor is private, which rules out make_shared. The engine must be held by a
// shared_ptr, because wake() calls shared_from_this().
std::shared_ptr<TweenEngine> TweenEngine::create(Clock& clock) {
    return std::shared_ptr<TweenEngine>(new TweenEngine(clock));
}

TweenEngine& TweenEngine::current() {
    if (installedEngine()) return *installedEngine();
    // Kept per clock: a new current clock gets a new default engine.
    static std::shared_ptr<TweenEngine> fallback;
    Clock& clock = Clock::current();
    // Replacing the fallback gives up only this reference; an old engine with a pending tick is
    // still held by that tick.
    if (!fallback || fallback->m_clock != &clock) {
        debug("tween: no tween engine installed; using a default one on the current clock");
        fallback = create(clock);
    }
    return *fallback;
}

TweenEngine* TweenEngine::installed() { return installedEngine(); }
void TweenEngine::install(TweenEngine* engine) { installedEngine() = engine; }

std::shared_ptr<Tween> TweenEngine::to(const std::shared_ptr<DisplayObject>& target, double seconds,
                                       const TweenVars& vars, TweenOptions options) {
    // Read before options is moved into the tween below.
    const double delay = checkedSeconds(options.delay, "delay");
    const double length = checkedSeconds(seconds, "duration");
    const double now = m_clock->now();
    auto tween = std::make_shared<Tween>(target, now + delay * 1000, length * 1000, vars, std::move(options),
                                         m_tickCount);
    if (!target) {
        debug("tween: no target; nothing animates");
        // The caller still gets a tween object rather than null, but a stopped one that is never
        // put on the list.
        tween->kill();
        return tween;
    }
    if (delay <= 0) {
        tween->start(*this);
        if (length <= 0) tween->advance(now, *this);
    }
    // A tween without delay and duration can be over already, in which case the engine has nothing
    // to keep.
    if (tween->isActive()) {
        m_tweens.push_back(tween);
        wake();
    }
    return tween;
}

// The call is stored among the free tweens, so it runs in creation order with them and keeps the
// engine ticking until it is due.
std::shared_ptr<Tween> TweenEngine::delayedCall(double seconds, std::function<void()> fn) {
    auto call =
        Tween::call(m_clock->now() + checkedSeconds(seconds, "delay") * 1000, std::move(fn), m_tickCount);
    m_tweens.push_back(call);
    wake();
    return call;
}

std::shared_ptr<Timeline> TweenEngine::timeline() {
    // The list holds weak references, so it does not keep a timeline alive. Expired entries are
    // cleared here to stop the list from growing.
    std::erase_if(m_timelines, [](const auto& t) { return t.expired(); });
    auto timeline = std::make_shared<Timeline>(weak_from_this());
    m_timelines.push_back(timeline);
    return timeline;
}

// Reaches the children of every living timeline, playing or not. f must not add tweens or
// timelines, as that would invalidate the loops.
template <class F> void TweenEngine::forEachTween(F&& f) {
    for (auto& tween : m_tweens)
        f(*tween);
    for (auto& weak : m_timelines)
        if (auto timeline = weak.lock())
            for (auto& child : timeline->children())
                f(*child);
}

void TweenEngine::killTweensOf(const DisplayObject* target) {
    if (!target) return;
    // Stopped tweens stay on the list for now; wake() erases those that are no longer active.
    forEachTween([target](Tween& t) {
        if (t.targets(target)) t.kill();
    });
}

// Takes only the channels both tweens share, and only from tweens that have started. If the new
// one has X and Y (3) and the other X and Alpha (33), then 3 & 33 = 1, so the other loses X and
// keeps Alpha.
void TweenEngine::takeOver(const Tween& tween, const DisplayObject* target) {
    const uint32_t channels = tween.channels();
    if (channels == 0) return;
    forEachTween([&](Tween& other) {
        if (&other != &tween && other.isStarted() && other.targets(target))
            other.takeOver(channels & other.channels());
    });
}

void TweenEngine::playing(const std::shared_ptr<Timeline>& timeline) {
    // A second entry would make the timeline advance twice in one tick.
    if (std::find(m_playing.begin(), m_playing.end(), timeline) == m_playing.end())
        m_playing.push_back(timeline);
    wake();
}

double TweenEngine::frameIntervalMs() const {
    double rate = m_clock->frameRate();
    // A rate of 0, a negative one and NaN all fail the test and use the default. A rate of 25
    // gives 40 ms.
    return 1000 / (rate > 0 ? rate : defaultFrameRate);
}

void TweenEngine::wake() {
    std::erase_if(m_tweens, [](const auto& t) { return !t->isActive(); });
    std::erase_if(m_playing, [](const auto& t) { return !t->isPlaying(); });
    if (m_tweens.empty() && m_playing.empty()) return;

    // While something moves, tick every frame interval; otherwise only at the next start or end.
    const double now = m_clock->now();
    std::optional<double> boundary;
    bool moving = false;
    auto consider = [&](std::optional<double> change) {
        if (!change) return;
        if (*change <= now)
            moving = true; // due but not yet handled: made during a tick, or just played
        else if (!boundary || *change < *boundary)
            boundary = change;
    };
    for (const auto& tween : m_tweens) {
        consider(tween->nextChange());
        moving = moving || tween->isStarted();
    }
    for (const auto& timeline : m_playing) {
        consider(timeline->nextChange());
        moving = moving || timeline->isAnimating();
    }
    // At 1000 ms and 50 frames a second the frame tick falls at 1020. If a tween ends at 1012, the
    // next line moves the tick there. With nothing moving, the tick waits for the boundary,
    // however far off.
    double at = moving || !boundary ? now + frameIntervalMs() : *boundary;
    // A boundary within rounding of the frame tick replaces it, so that no extra tick comes just before.
    if (boundary && *boundary <= at + slackMs) at = *boundary;

    if (m_tickTask && m_clock->isPending(m_tickTask)) {
        // An earlier tick can stand, since it calls wake() itself and plans the next one. Only a
        // later tick is replaced, so at most one is pending.
        if (m_tickAt <= at) return;
        m_clock->cancel(m_tickTask);
    }
    m_tickAt = at;
    // The pending tick keeps the engine alive while anything animates.
    m_tickTask = m_clock->callAt(at, [self = shared_from_this()] { self->tick(); });
}

bool TweenEngine::isIdle() const { return !m_tickTask || !m_clock->isPending(m_tickTask); }

void TweenEngine::tick() {
    // This task is being run now, so a wake() from a callback must plan a new one.
    m_tickTask = 0;
    const uint64_t tick = ++m_tickCount;
    const double now = m_clock->now();
    // Callbacks may add tweens or play timelines; those wait for the next tick.
    auto tweens = m_tweens;
    // The copies also hold the tweens and timelines while callbacks change the engine's lists.
    auto timelines = m_playing;
    // A tween made during tick 5 has birth tick 5 and is skipped, as 5 < 5 is false; tick 6
    // advances it.
    for (auto& tween : tweens)
        if (tween->bornTick() < tick) tween->advance(now, *this);
    for (auto& timeline : timelines)
        timeline->advance(tick);
    // Drops what ended during this tick and plans the next one if anything is left.
    wake();
}

} // namespace rt
