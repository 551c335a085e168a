// Tweens at offsets and callbacks at times on a time of its own, which runs only while the timeline
// plays. Built paused; play() starts (or resumes) it, pause() holds it, clear() stops its running
// tweens where they are and drops everything it holds.
#pragma once

#include "runtime/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class DisplayObject;
class TweenEngine;

class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    // A paused, empty timeline on the current engine.
    static std::shared_ptr<Timeline> create();
    explicit Timeline(std::weak_ptr<TweenEngine> engine) : m_engine(std::move(engine)) {}

    // A tween that starts atSeconds (plus options.delay) after the timeline's start.
    std::shared_ptr<Tween> add(double atSeconds, const std::shared_ptr<DisplayObject>& target, double seconds,
                               const TweenVars& vars, TweenOptions options = {});
    // A callback that runs atSeconds after the timeline's start.
    void call(double atSeconds, std::function<void()> fn);

    void play();
    void pause();
    // Stops the running tweens where they are, drops the rest and every callback not yet run;
    // leaves an empty timeline, paused at time 0.
    void clear();

    bool isPlaying() const { return m_playing; }
    // Seconds since the start, on the timeline's own time.
    double time() const { return localMs() / 1000; }
    // Seconds until the last tween ends or the last callback runs.
    double duration() const;

    // Engine side.
    const std::vector<std::shared_ptr<Tween>>& children() const { return m_children; }
    void advance(uint64_t tick);
    // Whether a tween of the timeline is running.
    bool isAnimating() const;
    // The clock time of the next start or end among the children (in the past when one is due).
    std::optional<double> nextChange() const;

private:
    double localMs() const;
    double clockNow() const;
    void insert(std::shared_ptr<Tween> child);
    double checkedSeconds(double seconds, const char* what) const;

    std::weak_ptr<TweenEngine> m_engine;
    // In order of start; ties in the order they were added.
    std::vector<std::shared_ptr<Tween>> m_children;
    bool m_playing{false};
    double m_origin{0}; // clock ms when play() was called
    double m_heldMs{0}; // local ms reached when last paused
};

} // namespace rt
