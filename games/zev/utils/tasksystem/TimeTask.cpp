#include "games/zev/utils/tasksystem/TimeTask.h"

#include "runtime/core/Debug.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zev {

namespace {
int usableTime(int ms, const char* what) {
    if (ms >= 0) return ms;
    rt::debug(std::string("TimeTask: negative ") + what + " " + std::to_string(ms) + ", using 0");
    return 0;
}
} // namespace

TimeTask::TimeTask(int runTimeMs, const std::vector<TimeEntry>& entries)
    : m_taskRunTime(usableTime(runTimeMs, "run time")) {
    for (const TimeEntry& entry : entries) {
        if (!entry.delayMs) {
            m_promptFuns.push_back(entry.fn);
            continue;
        }
        Delayed delayed{usableTime(*entry.delayMs, "delay"), entry.fn};
        auto at = std::lower_bound(m_delayFuns.begin(), m_delayFuns.end(), delayed.delayMs,
                                   [](const Delayed& d, int delay) { return d.delayMs < delay; });
        m_delayFuns.insert(at, std::move(delayed));
    }
}

void TimeTask::doTask() {
    rt::debug("");
    rt::debug("------ Time Task Start ------");
    for (const auto& fn : m_promptFuns) {
        rt::debug("--Run Time Task Function");
        if (fn) fn();
    }
    // Each scheduled call holds the task, so a delayed function runs even after the runner has
    // dropped the ended task; the clock runs calls of one time in the order they were scheduled.
    auto self = std::static_pointer_cast<TimeTask>(shared_from_this());
    for (const Delayed& delayed : m_delayFuns) {
        m_delayTimers.emplace_back(delayed.delayMs, [self, delayed] {
            if (delayed.fn) delayed.fn();
            rt::debug("--Run Time Task Function Delay(base on TimeTask): " + std::to_string(delayed.delayMs));
        });
    }
    m_taskTimer = rt::Delay(m_taskRunTime, [self] {
        rt::debug("------ Time Task End ------");
        self->dispatchEvent(TaskEvent(TaskEvent::TASK_EVENT_TASK_END));
    });
}

void TimeTask::stop() {
    m_taskTimer.cancel();
    m_delayTimers.clear();
}

} // namespace zev
