// Invocation events on the next loop turn; see InvocationSource.h.
#include "runtime/services/InvocationSource.h"

#include <algorithm>

namespace rt {

InvocationSource::~InvocationSource() {
    for (const auto& pending : m_pending) pending.clock->cancel(pending.task);
}

void InvocationSource::invoke(std::vector<std::string> arguments) {
    Clock& clock = Clock::current();
    auto id = std::make_shared<TaskId>(0);
    *id = clock.post([this, id, arguments = std::move(arguments)]() mutable {
        std::erase_if(m_pending, [&](const Pending& p) { return p.task == *id; });
        InvokeEvent event(std::move(arguments));
        dispatchEvent(event);
    });
    m_pending.push_back({ &clock, *id });
}

} // namespace rt
