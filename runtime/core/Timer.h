// A repeating timer on the current clock: "timer" after every delay, "timerComplete" after the
// last of repeatCount runs (0 repeats for ever).
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"

namespace rt {

class TimerEvent : public Event {
public:
    using Event::Event;
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
};

class Timer : public EventDispatcher {
public:
    // Delays below MIN_DELAY_MS run at MIN_DELAY_MS; a negative or non-finite one also writes a debug line.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    static constexpr double MIN_DELAY_MS = 1;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return m_task != 0; }
    int currentCount() const { return m_currentCount; }
    int repeatCount() const { return m_repeatCount; }
    void setRepeatCount(int count);
    double delay() const { return m_delay; }
    void setDelay(double delayMs);

private:
    void schedule();
    void fire();

    Clock* m_clock;
    double m_delay;
    int m_repeatCount;
    int m_currentCount{0};
    TaskId m_task{0};
};

// A one-shot call after a delay that is cancelled when the handle goes away; cancel() stops it early.
class Delay {
public:
    Delay() = default;
    Delay(double delayMs, std::function<void()> task);
    ~Delay() { cancel(); }
    Delay(Delay&& other) noexcept = default;
    Delay& operator=(Delay&& other) noexcept;
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;

    void cancel();
    bool pending() const { return m_task && *m_task != 0; }

private:
    Clock* m_clock{nullptr};
    std::shared_ptr<TaskId> m_task; // shared with the scheduled call, which clears it when it runs
};

} // namespace rt
