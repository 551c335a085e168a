// A task whose work function signals its completion as an end event on the event source it was
// given. An end event that names another function is left to the task that waits for that one.
#pragma once

#include "games/zev/utils/tasksystem/ITask.h"

#include <memory>

namespace zev {

class EventTask : public ITask {
public:
    EventTask(std::shared_ptr<rt::EventDispatcher> source, TaskFunction work);
    ~EventTask() override;

    void doTask() override;
    void stop() override;

private:
    void onSourceEnd(rt::Event& event);
    void release();

    std::shared_ptr<rt::EventDispatcher> m_myDispatcher;
    TaskFunction m_myFun;
    rt::ListenerId m_listener{0};
};

} // namespace zev
