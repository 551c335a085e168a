#include "runtime/core/Clock.h"

#include "runtime/core/Debug.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace rt {

namespace {
Clock*& installedClock() {
    static Clock* clock = nullptr;
    return clock;
}

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? text.get() : name;
}

// Which task threw what: the task by its id and the type of its callable (a lambda's type names
// the function that scheduled it), the exception by its type and message.
std::string taskFailure(TaskId id, const std::function<void()>& task) {
    std::string line =
        "scheduled task " + std::to_string(id) + " (" + demangled(task.target_type().name()) + ") threw ";
    const std::type_info* type = abi::__cxa_current_exception_type();
    line += type ? demangled(type->name()) : "an unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        line += std::string(": ") + e.what();
    } catch (...) {
    }
    return line;
}

double steadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Clock::Clock() = default;

Clock::~Clock() {
    if (installedClock() == this) installedClock() = nullptr;
}

Clock& Clock::current() {
    // A process that never installed one still gets a working clock.
    static RealClock fallback;
    return installedClock() ? *installedClock() : fallback;
}

Clock* Clock::installed() { return installedClock(); }
void Clock::install(Clock* clock) { installedClock() = clock; }

TaskId Clock::callAt(double timeMs, std::function<void()> task) {
    if (!std::isfinite(timeMs) || timeMs < m_now) timeMs = m_now;
    TaskId id = ++m_nextId;
    m_tasks.emplace(Key{timeMs, id}, std::move(task));
    m_dueTimes.emplace(id, timeMs);
    return id;
}

void Clock::cancel(TaskId id) {
    auto it = m_dueTimes.find(id);
    if (it == m_dueTimes.end()) return;
    m_tasks.erase(Key{it->second, id});
    m_dueTimes.erase(it);
}

bool Clock::isPending(TaskId id) const { return m_dueTimes.count(id) != 0; }

std::optional<double> Clock::nextDueTime() const {
    if (m_tasks.empty()) return std::nullopt;
    return m_tasks.begin()->first.first;
}

void Clock::runUntil(double timeMs) {
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= timeMs) {
        auto it = m_tasks.begin();
        double due = it->first.first;
        TaskId id = it->first.second;
        auto task = std::move(it->second);
        m_tasks.erase(it);
        m_dueTimes.erase(id);
        if (due > m_now) m_now = due;
        // The guard of last resort: readers of outside input report failures as results, so a
        // throw here is a fault, said with enough to find it. The clock runs on.
        try {
            task();
        } catch (...) {
            debug(taskFailure(id, task));
        }
    }
    if (timeMs > m_now) m_now = timeMs;
}

void Clock::setFrameRate(double fps) {
    if (m_frameTask) cancel(m_frameTask);
    m_frameTask = 0;
    m_frameRate = fps > 0 && std::isfinite(fps) ? fps : 0;
    m_frameOrigin = m_now;
    m_frameIndex = 0;
    scheduleNextFrame();
}

void Clock::tickFrameNow() {
    if (m_frameRate <= 0) return;
    if (m_frameTask) cancel(m_frameTask);
    m_frameOrigin = m_now;
    m_frameIndex = 0;
    ++m_frameCount;
    scheduleNextFrame();
    if (m_frameHandler) m_frameHandler();
}

void Clock::scheduleNextFrame() {
    if (m_frameRate <= 0) return;
    ++m_frameIndex;
    // Ticks are placed on a grid from the origin so that rounding never drifts the rate.
    double at = m_frameOrigin + m_frameIndex * 1000.0 / m_frameRate;
    m_frameTask = callAt(at, [this] {
        m_frameTask = 0;
        ++m_frameCount;
        scheduleNextFrame();
        if (m_frameHandler) m_frameHandler();
    });
}

void VirtualClock::advance(double ms) {
    if (!(ms >= 0)) return;
    runUntil(now() + ms);
}

RealClock::RealClock() : m_start(steadyMs()) {}

double RealClock::elapsedMs() const { return steadyMs() - m_start; }

void RealClock::pump() { runUntil(elapsedMs()); }

} // namespace rt
