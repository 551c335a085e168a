/*
 * Works through a queue of tasks by events: next() takes the front task, listens for its end and
 * starts it, and that end calls next() again. When the count reaches zero the callback runs
 * instead. The callback stays set after a run, so a later start() runs it again unless it was
 * cleared or replaced.
 */
#include "games/zev/utils/tasksystem/TasksManager.h"

#include "games/zev/utils/tasksystem/EventTask.h"
#include "runtime/core/Debug.h"

namespace zev {

// The end listener captures this, and a time task can outlive the manager through its own
// scheduled calls.
TasksManager::~TasksManager() { stopListening(); }

void TasksManager::addTimeTask(int runTimeMs, const std::vector<TimeEntry>& entries) {
    add(std::make_shared<TimeTask>(runTimeMs, entries));
}

void TasksManager::addEventTask(std::shared_ptr<rt::EventDispatcher> source, TaskFunction work) {
    add(std::make_shared<EventTask>(std::move(source), std::move(work)));
}

void TasksManager::addCallBackFunction(std::function<void()> callback) {
    m_callBackFunction = std::move(callback);
}

void TasksManager::add(std::shared_ptr<ITask> task) {
    m_taskList.push_back(std::move(task));
    ++m_taskLength;
}

void TasksManager::start() {
    rt::debug("");
    rt::debug("====== Task Start ======");
    next();
}

void TasksManager::next() {
    if (m_currentTask) {
        stopListening();
        m_currentTask.reset();
        // The count includes the running task, so it drops here and not at the pop: two tasks read
        // 2 during the first, 1 during the second and 0 before the callback.
        --m_taskLength;
    }
    if (m_taskLength == 0) {
        if (m_callBackFunction) {
            rt::debug("");
            rt::debug("------ Execute CallBackFunction ------");
            auto callback = m_callBackFunction; // the callback may replace itself or clear the manager
            callback();
        }
        rt::debug("");
        rt::debug("====== All Tasks Finish ======");
        rt::debug("");
        return;
    }
    m_currentTask = m_taskList.front();
    m_taskList.pop_front();
    // Hooked up before doTask(), since the work may signal its end at once.
    m_endListener = m_currentTask->addEventListener(TaskEvent::TASK_EVENT_TASK_END, *this,
                                                    [this](rt::Event&) { next(); });
    auto running = m_currentTask; // a task that ends inside doTask() is dropped by next()
    running->doTask();
}

void TasksManager::clear() {
    stopListening();
    m_currentTask.reset();
    m_taskList.clear();
    m_taskLength = 0;
    m_callBackFunction = nullptr;
}

void TasksManager::stopAndClear() {
    if (m_currentTask) {
        rt::debug("====== Task Stop ======");
        // Unhooked before stop(), so nothing signalled while stopping can reach next().
        stopListening();
        m_currentTask->stop();
    }
    clear();
}

// Has to run while m_currentTask is still set, because the listener is removed through it.
void TasksManager::stopListening() {
    if (m_currentTask && m_endListener) m_currentTask->removeEventListener(m_endListener);
    m_endListener = 0;
}

} // namespace zev
