// Drives every tween and timeline of one clock. It ticks with its own clock task, one frame interval
// apart while something moves (the clock's frame rate, 60 a second when none is set), and exactly at
// each start and end of a tween, so end values land exactly at the end time. Idle, it plans nothing.
// Shells and tests make one per clock and install it, as they install the clock.
#pragma once

#include "runtime/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class Clock;
class DisplayObject;
class Timeline;

class TweenEngine : public std::enable_shared_from_this<TweenEngine> {
public:
    static std::shared_ptr<TweenEngine> create(Clock& clock);
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The installed engine; without one, a default engine on Clock::current() (with a debug line).
    static TweenEngine& current();
    static TweenEngine* installed();
    static void install(TweenEngine* engine);

    Clock& clock() const { return *m_clock; }
    // Whether no tick is planned: nothing animates or waits.
    bool isIdle() const;

    // Starts a tween now, or after options.delay seconds. A tween without delay takes over at once
    // and moves from the next tick on; one of duration 0 sets its end values at once.
    std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& target, double seconds,
                              const TweenVars& vars, TweenOptions options = {});
    // Runs fn on the tick at seconds from now (the next tick for 0).
    std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> fn);
    // Stops every tween of the object, free or in a timeline, without completion.
    void killTweensOf(const DisplayObject* target);
    // A new, empty, paused timeline.
    std::shared_ptr<Timeline> timeline();

    // Used by tweens and timelines.
    uint64_t tickCount() const { return m_tickCount; }
    void takeOver(const Tween& tween, const DisplayObject* target);
    void playing(const std::shared_ptr<Timeline>& timeline);
    // Plans the next tick for work that was added or changed.
    void wake();

private:
    explicit TweenEngine(Clock& clock) : m_clock(&clock) {}
    void tick();
    template <class F> void forEachTween(F&& f);
    double frameIntervalMs() const;

    Clock* m_clock{nullptr};
    std::vector<std::shared_ptr<Tween>> m_tweens;
    std::vector<std::shared_ptr<Timeline>> m_playing;
    std::vector<std::weak_ptr<Timeline>> m_timelines;
    uint64_t m_tickCount{0};
    uint64_t m_tickTask{0};
    double m_tickAt{0};
};

// Installs an engine for the lifetime of the scope and restores the previous one.
class TweenEngineScope {
public:
    explicit TweenEngineScope(TweenEngine& engine) : m_previous(TweenEngine::installed()) {
        TweenEngine::install(&engine);
    }
    ~TweenEngineScope() { TweenEngine::install(m_previous); }
    TweenEngineScope(const TweenEngineScope&) = delete;
    TweenEngineScope& operator=(const TweenEngineScope&) = delete;

private:
    TweenEngine* m_previous{nullptr};
};

} // namespace rt
