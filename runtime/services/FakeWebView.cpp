// A recording web view for tests; see FakeWebView.h.
#include "runtime/services/FakeWebView.h"

#include "runtime/core/Clock.h"

#include <memory>

namespace rt {

void FakeWebView::setViewport(std::optional<Rectangle> viewport) {
    if (m_disposed) return;
    m_viewport = viewport;
}

void FakeWebView::loadURL(const std::string& url) {
    if (m_disposed) return;
    m_loads.push_back(url);
    moveTo(url);
    postLocationChange();
}

void FakeWebView::historyBack() {
    if (m_disposed) return;
    ++m_historyBackCount;
    if (m_historyIndex == 0) return;
    --m_historyIndex;
    postLocationChange();
}

std::string FakeWebView::location() const {
    return m_history.empty() ? std::string() : m_history[m_historyIndex];
}

void FakeWebView::dispose() {
    m_disposed = true;
    m_viewport.reset();
}

bool FakeWebView::navigate(const std::string& url) {
    if (m_disposed) return false;
    // Keep the view alive while listeners run: the host typically disposes and drops it there.
    auto self = weak_from_this().lock();
    LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, url);
    dispatchEvent(changing);
    if (changing.isDefaultPrevented() || m_disposed) return false;
    moveTo(url);
    dispatchEvent(LocationChangeEvent(LocationChangeEvent::LOCATION_CHANGE, url));
    return true;
}

void FakeWebView::moveTo(const std::string& url) {
    // A new address drops the forward history, as a browser does.
    if (!m_history.empty()) m_history.resize(m_historyIndex + 1);
    m_history.push_back(url);
    m_historyIndex = m_history.size() - 1;
}

void FakeWebView::postLocationChange() {
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    std::string url = location();
    Clock::current().post([weak, url] {
        auto self = std::static_pointer_cast<FakeWebView>(weak.lock());
        if (!self || self->m_disposed) return;
        self->dispatchEvent(LocationChangeEvent(LocationChangeEvent::LOCATION_CHANGE, url));
    });
}

} // namespace rt
