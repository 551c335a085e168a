// Invocations of the application's URL scheme, heard from the program's start: those that arrive
// before the shelf is ready (the one that started the program among them) wait and are handled once it is.
#pragma once

#include "runtime/core/ListenerOwner.h"
#include "runtime/services/InvocationSource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelf {

class InvocationQueue : public rt::ListenerOwner {
public:
    using Handler = std::function<void(const std::string& url)>;

    explicit InvocationQueue(std::shared_ptr<rt::InvocationSource> source, Handler handler = {});

    // Who handles them; until there is one, invocations wait.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // From now on invocations are handled as they come; the waiting ones are handled at once, in order.
    void ready();
    bool isReady() const { return m_ready; }
    std::size_t waiting() const { return m_waiting.size(); }

    // More than this many waiting invocations drop the oldest: only the last one can win anyway.
    static constexpr std::size_t MAX_WAITING = 16;

private:
    void onInvoke(const rt::InvokeEvent& event);

    std::shared_ptr<rt::InvocationSource> m_source;
    Handler m_handler;
    std::vector<std::string> m_waiting;
    bool m_ready{false};
};

} // namespace shelf
