// The time source of the one thread that runs everything: scheduled tasks (timers, delays, load
// completions) and frame ticks, run in time order. A RealClock follows the machine's steady clock;
// a VirtualClock only moves when advance() is called, so tests are deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace rt {

using TaskId = std::uint64_t;

class Clock {
public:
    Clock();
    virtual ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Milliseconds since the clock started, as seen by the task that is running.
    double now() const { return m_now; }

    TaskId callAt(double timeMs, std::function<void()> task);
    TaskId callLater(double delayMs, std::function<void()> task) {
        return callAt(m_now + delayMs, std::move(task));
    }
    // Runs on a later turn of the loop, never inside the caller.
    TaskId post(std::function<void()> task) { return callLater(0, std::move(task)); }
    void cancel(TaskId id);
    bool isPending(TaskId id) const;
    std::optional<double> nextDueTime() const;

    // Frame ticks at the given rate call the frame handler; the first tick comes one interval after
    // the rate is set. A rate of 0 or less stops the ticks.
    void setFrameRate(double framesPerSecond);
    // A frame tick at once, the following ones an interval apart from now; nothing at a rate of 0.
    void tickFrameNow();
    double frameRate() const { return m_frameRate; }
    void setFrameHandler(std::function<void()> handler) { m_frameHandler = std::move(handler); }
    std::uint64_t frameCount() const { return m_frameCount; }

    // The clock that timers, delays and loads use. Each runtime user (a shell, a test) installs one.
    static Clock& current();
    static Clock* installed();
    static void install(Clock* clock);

protected:
    // Runs every task due at or before timeMs in time order (ties in scheduling order).
    void runUntil(double timeMs);

private:
    void scheduleNextFrame();

    using Key = std::pair<double, TaskId>;
    std::map<Key, std::function<void()>> m_tasks;
    std::map<TaskId, double> m_dueTimes;
    TaskId m_nextId{0};
    double m_now{0};
    double m_frameRate{0};
    double m_frameOrigin{0};
    std::uint64_t m_frameIndex{0};
    std::uint64_t m_frameCount{0};
    TaskId m_frameTask{0};
    std::function<void()> m_frameHandler;
};

class VirtualClock : public Clock {
public:
    // Moves time forward, running every due task and frame tick in order.
    void advance(double ms);
};

class RealClock : public Clock {
public:
    RealClock();
    // Runs what is due by the machine clock; the platform loop calls it.
    void pump();
    double elapsedMs() const;

private:
    double m_start{0};
};

// Installs a clock for the lifetime of the scope and restores the previous one.
class ClockScope {
public:
    explicit ClockScope(Clock& clock) : m_previous(Clock::installed()) { Clock::install(&clock); }
    ~ClockScope() { Clock::install(m_previous); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* m_previous;
};

} // namespace rt
