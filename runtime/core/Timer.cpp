/*
 * Runs repeating and one-shot calls through Clock::callLater, keeping the task id for cancelling,
 * with 0 for none pending. A Timer repeats by scheduling its next call each time it fires; a Delay
 * shares its id with the scheduled call.
 */
#include "runtime/core/Timer.h"

#include "runtime/core/Debug.h"

#include <cmath>
#include <string>

namespace rt {

namespace {
// A zero delay would reschedule at the same instant for ever, so every delay has a floor.
double usableDelay(double ms) {
    if (!std::isfinite(ms) || ms < 0) {
        debug("Timer: bad delay " + std::to_string(ms) + ", using " + std::to_string(Timer::MIN_DELAY_MS) +
              " ms");
        return Timer::MIN_DELAY_MS;
    }
    return ms < Timer::MIN_DELAY_MS ? Timer::MIN_DELAY_MS : ms;
}
} // namespace

Timer::Timer(double delayMs, int repeatCount)
    : m_clock(&Clock::current()), m_delay(usableDelay(delayMs)),
      m_repeatCount(repeatCount < 0 ? 0 : repeatCount) {}

// The scheduled call captures a bare this, so it must be cancelled before the object goes.
Timer::~Timer() { stop(); }

void Timer::start() {
    if (running()) return;
    // A finished timer stays stopped until reset() or a higher repeat count makes room for more
    // runs.
    if (m_repeatCount > 0 && m_currentCount >= m_repeatCount) return;
    schedule();
}

void Timer::stop() {
    if (m_task) m_clock->cancel(m_task);
    m_task = 0;
}

void Timer::reset() {
    stop();
    m_currentCount = 0;
}

void Timer::setRepeatCount(int count) {
    m_repeatCount = count < 0 ? 0 : count;
    // Lowering the limit to the count already reached stops the timer without a TIMER_COMPLETE
    // event.
    if (m_repeatCount > 0 && m_currentCount >= m_repeatCount) stop();
}

void Timer::setDelay(double delayMs) {
    m_delay = usableDelay(delayMs);
    // The wait starts afresh: 900 ms into a delay of 1000, setting 500 fires 500 ms from now.
    if (running()) {
        stop();
        schedule();
    }
}

void Timer::schedule() {
    m_task = m_clock->callLater(m_delay, [this] { fire(); });
}

void Timer::fire() {
    m_task = 0;
    ++m_currentCount;
    bool last = m_repeatCount > 0 && m_currentCount >= m_repeatCount;
    // The next run is scheduled before the listeners are called, so a stop() or setDelay() in a
    // handler acts on it.
    if (!last) schedule();
    // Holds a shared timer alive if a handler drops its last owner, since a second dispatch may
    // follow.
    auto keep = weak_from_this().lock();
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (last) dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
}

Delay::Delay(double delayMs, std::function<void()> task)
    : m_clock(&Clock::current()), m_task(std::make_shared<TaskId>(0)) {
    std::weak_ptr<TaskId> slot = m_task;
    *m_task = m_clock->callLater(delayMs, [slot, task = std::move(task)] {
        // Cleared before the task runs, so pending() is already false inside it. The weak
        // reference also lets the task destroy its own Delay.
        if (auto s = slot.lock()) *s = 0;
        task();
    });
}

Delay& Delay::operator=(Delay&& o) noexcept {
    // Without this test a self-move would cancel its own call.
    if (this != &o) {
        cancel();
        m_clock = o.m_clock;
        m_task = std::move(o.m_task);
    }
    return *this;
}

void Delay::cancel() {
    if (m_clock && m_task && *m_task) m_clock->cancel(*m_task);
    if (m_task) *m_task = 0;
}

} // namespace rt
