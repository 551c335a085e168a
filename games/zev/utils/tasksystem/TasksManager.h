// Runs tasks one after another: each starts when the one before it has signalled its end, and a
// final callback follows the last. The manager can be given more tasks and started again.
#pragma once

#include "games/zev/utils/tasksystem/ITask.h"
#include "games/zev/utils/tasksystem/TimeTask.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zev {

class TasksManager : public rt::ListenerOwner {
public:
    TasksManager() = default;
    ~TasksManager() override;
    TasksManager(const TasksManager&) = delete;
    TasksManager& operator=(const TasksManager&) = delete;

    void addTimeTask(int runTimeMs, const std::vector<TimeEntry>& entries = {});
    // The work function finishes the task by signalling an end event on the source whose
    // event_source is the work function or none.
    void addEventTask(std::shared_ptr<rt::EventDispatcher> source, TaskFunction work);
    void addCallBackFunction(std::function<void()> callback);

    // Runs the sequence; a task still running counts as finished and is no longer heard.
    void start();
    // Forgets the running task, every waiting task and the callback.
    void clear();
    // Stops the running task (it never ends), then clears.
    void stopAndClear();

    // The waiting tasks plus the running one.
    int pendingTasks() const { return m_taskLength; }

private:
    void add(std::shared_ptr<ITask> task);
    void next();
    void stopListening();

    std::shared_ptr<ITask> m_currentTask;
    rt::ListenerId m_endListener{0};
    std::deque<std::shared_ptr<ITask>> m_taskList;
    int m_taskLength{0};
    std::function<void()> m_callBackFunction;
};

} // namespace zev
