// A task of functions run at once and at delays after its start, which ends a fixed run time after
// its start. The end does not wait for the delayed functions; stop() cancels the end and every
// delayed function that has not run.
#pragma once

#include "games/zev/utils/tasksystem/ITask.h"
#include "runtime/core/Timer.h"

#include <functional>
#include <optional>
#include <vector>

namespace zev {

// One function of a time task: with a delay in milliseconds it runs that long after the start,
// without one at once.
struct TimeEntry {
    TimeEntry(std::function<void()> function) : fn(std::move(function)) {}
    TimeEntry(int delay, std::function<void()> function) : delayMs(delay), fn(std::move(function)) {}
    std::optional<int> delayMs;
    std::function<void()> fn;
};

class TimeTask : public ITask {
public:
    // Negative times count as 0, with a debug line.
    TimeTask(int runTimeMs, const std::vector<TimeEntry>& entries);

    void doTask() override;
    void stop() override;

private:
    struct Delayed {
        int delayMs;
        std::function<void()> fn;
    };

    int m_taskRunTime;
    std::vector<std::function<void()>> m_promptFuns;
    std::vector<Delayed> m_delayFuns; // ascending delay; of equal delays the latest added first
    rt::Delay m_taskTimer;
    std::vector<rt::Delay> m_delayTimers;
};

} // namespace zev
