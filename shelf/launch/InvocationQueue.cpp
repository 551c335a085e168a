/*
 * Passes invocation URLs to the handler once ready() has run, and keeps the newest ones in arrival
 * order until then.
 */
#include "shelf/launch/InvocationQueue.h"

#include "runtime/core/Debug.h"

namespace shelf {

InvocationQueue::InvocationQueue(std::shared_ptr<rt::InvocationSource> source, Handler handler)
    : m_source(std::move(source)), m_handler(std::move(handler)) {
    if (!m_source) return;
    m_source->addEventListener(rt::InvokeEvent::INVOKE, *this, [this](rt::Event& e) {
        if (auto* invoke = dynamic_cast<rt::InvokeEvent*>(&e)) onInvoke(*invoke);
    });
}

void InvocationQueue::onInvoke(const rt::InvokeEvent& event) {
    if (m_ready && m_handler) {
        m_handler(event.url());
        return;
    }
    if (m_waiting.size() == MAX_WAITING) {
        rt::debug("invocation dropped: too many arrived before the shelf was ready");
        m_waiting.erase(m_waiting.begin());
    }
    m_waiting.push_back(event.url());
}

void InvocationQueue::ready() {
    // Without a handler the queue does not become ready, so setHandler must come first.
    if (m_ready || !m_handler) return;
    m_ready = true;
    // The list is moved out before the loop, so handlers cannot disturb it.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& url : waiting)
        m_handler(url);
}

} // namespace shelf
