/*
 * Holds at most one web view and replaces it on each open. A full-screen view also gets a listener
 * that compares each new location with the sentinel; a match closes the view and then notifies the
 * owner.
 */
#include "shelf/launch/WebViewSlot.h"

namespace shelf {

void WebViewSlot::open(const std::string& url, rt::Rectangle viewport) {
    dispose();
    m_view = m_factory.createWebView();
    m_view->setViewport(viewport);
    m_view->loadURL(url);
}

void WebViewSlot::openUnderBar(const std::string& url, rt::Rectangle viewport) { open(url, viewport); }

void WebViewSlot::openFullScreen(const std::string& url, rt::Rectangle viewport) {
    open(url, viewport);
    // The game asks to be closed by opening the sentinel; the navigation itself is not cancelled.
    std::weak_ptr<rt::WebView> watched = m_view;
    m_view->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, *this,
                             [this, watched](rt::Event& e) {
                                 auto* change = dynamic_cast<rt::LocationChangeEvent*>(&e);
                                 // An event from a view already replaced must not close its
                                 // successor.
                                 if (change && watched.lock() == m_view) webviewquit(*change);
                             });
}

void WebViewSlot::webviewquit(const rt::LocationChangeEvent& event) {
    if (event.url() != m_backSentinel || !m_view) return;
    // Disposed before the callback, so a page the callback opens is not torn down here.
    dispose();
    if (m_onBackSentinel) m_onBackSentinel();
}

bool WebViewSlot::dispose() {
    if (!m_view) return false;
    // Emptying the slot first means that anything triggered by the disposal finds no view.
    auto view = std::move(m_view);
    view->setViewport(std::nullopt);
    view->dispose();
    return true;
}

void WebViewSlot::historyBack() {
    if (m_view) m_view->historyBack();
}

} // namespace shelf
