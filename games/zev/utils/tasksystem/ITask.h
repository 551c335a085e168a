// A task of the runner: doTask() starts its work, stop() stops it so that it never signals its end.
// A task signals its end as a TaskEvent of type TASK_EVENT_TASK_END on itself.
#pragma once

#include "games/zev/utils/tasksystem/TaskEvent.h"
#include "runtime/core/EventDispatcher.h"

namespace zev {

class ITask : public rt::EventDispatcher {
public:
    virtual void doTask() = 0;
    virtual void stop() = 0;
};

} // namespace zev
