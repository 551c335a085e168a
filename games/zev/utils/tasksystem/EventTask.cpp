#include "games/zev/utils/tasksystem/EventTask.h"

#include "runtime/core/Debug.h"

namespace zev {

EventTask::EventTask(std::shared_ptr<rt::EventDispatcher> source, TaskFunction work)
    : m_myDispatcher(std::move(source)), m_myFun(std::move(work)) {}

EventTask::~EventTask() { release(); }

void EventTask::doTask() {
    rt::debug("");
    rt::debug("------ Event Task Start ------");
    if (!m_myDispatcher) {
        rt::debug("EventTask: no event source, so the task cannot end");
        return;
    }
    // Listening starts before the work, so work that ends at once ends the task at once.
    m_listener = m_myDispatcher->addEventListener(TaskEvent::TASK_EVENT_TASK_END, *this,
                                                  [this](rt::Event& event) { onSourceEnd(event); });
    rt::debug("--Run Event Task Function");
    if (m_myFun && *m_myFun) (*m_myFun)();
}

void EventTask::stop() { release(); }

void EventTask::onSourceEnd(rt::Event& event) {
    auto* end = dynamic_cast<TaskEvent*>(&event);
    if (!end || (end->event_source() && end->event_source() != m_myFun)) return;
    auto keepAlive = shared_from_this(); // the runner may drop this task while it hears the end
    release();
    rt::debug("------ Event Task End ------");
    dispatchEvent(TaskEvent(TaskEvent::TASK_EVENT_TASK_END));
}

void EventTask::release() {
    if (m_myDispatcher && m_listener) m_myDispatcher->removeEventListener(m_listener);
    m_listener = 0;
    m_myDispatcher.reset();
    m_myFun.reset();
}

} // namespace zev
