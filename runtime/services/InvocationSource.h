// Invocations of the application with a URL of its scheme. The shell (GtkApplication "open", a
// test, a script) calls invoke(); listeners hear an InvokeEvent "invoke" on the next loop turn.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class InvokeEvent : public Event {
public:
    explicit InvokeEvent(std::vector<std::string> arguments)
        : Event(INVOKE), m_arguments(std::move(arguments)) {}
    const std::vector<std::string>& arguments() const { return m_arguments; }
    // The first argument (the URL), or an empty text when there is none.
    std::string url() const { return m_arguments.empty() ? std::string() : m_arguments.front(); }

    static constexpr const char* INVOKE = "invoke";

private:
    std::vector<std::string> m_arguments;
};

class InvocationSource : public EventDispatcher {
public:
    // The text is passed on as given: the host alone interprets it (and must bear hostile text).
    // An invocation that arrives while nobody listens is dropped, as the host listens only once
    // the shelf is ready.
    void invoke(const std::string& url) { invoke(std::vector<std::string>{url}); }
    void invoke(std::vector<std::string> arguments);

private:
    // Invocations still waiting for their turn are dropped with the source: their tasks hold only
    // a weak reference to this token (and never touch the clock from the destructor).
    std::shared_ptr<int> m_alive{std::make_shared<int>(0)};
};

} // namespace rt
