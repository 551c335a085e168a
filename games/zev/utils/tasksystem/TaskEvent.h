// The end of a task's work, signalled on the task (and, by the work of an event task, on the event
// source it watches). The source names the work function whose work ended, or none.
#pragma once

#include "runtime/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace zev {

// A task's function. Its identity is the handle, so an end event can name the function it ends.
using TaskFunction = std::shared_ptr<const std::function<void()>>;

template <class F> TaskFunction taskFunction(F&& body) {
    return std::make_shared<const std::function<void()>>(std::forward<F>(body));
}

class TaskEvent : public rt::Event {
public:
    explicit TaskEvent(std::string type, TaskFunction source = nullptr, bool bubbles = false,
                       bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), m_source(std::move(source)) {}

    const TaskFunction& event_source() const { return m_source; }

    static constexpr const char* TASK_EVENT_TASK_END = "task_event_task_end";
    // Declared for the suite's vocabulary; nothing signals or awaits it.
    static constexpr const char* TASK_EVENT_TASK_SKIP = "task_event_task_skip";

private:
    TaskFunction m_source;
};

} // namespace zev
