// Invocation events on the next loop turn; see InvocationSource.h.
#include "runtime/services/InvocationSource.h"

#include "runtime/core/Clock.h"

namespace rt {

void InvocationSource::invoke(std::vector<std::string> arguments) {
    std::weak_ptr<int> alive = m_alive;
    Clock::current().post([this, alive, arguments = std::move(arguments)]() mutable {
        if (alive.expired()) return;
        InvokeEvent event(std::move(arguments));
        dispatchEvent(event);
    });
}

} // namespace rt
