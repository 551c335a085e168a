// The host's one web view: a page under the web bar, or a full-screen HTML5 game watched for the
// back sentinel. A new view is made for every page; the old one is disposed first.
#pragma once

#include "runtime/core/ListenerOwner.h"
#include "runtime/core/Rectangle.h"
#include "runtime/services/WebView.h"
#include "runtime/services/WebViewFactory.h"

#include <functional>
#include <memory>
#include <string>

namespace shelf {

class WebViewSlot : public rt::ListenerOwner {
public:
    // `onBackSentinel` runs after the full-screen view has been closed by the sentinel.
    WebViewSlot(rt::WebViewFactory& factory, std::string backSentinel, std::function<void()> onBackSentinel)
        : m_factory(factory), m_backSentinel(std::move(backSentinel)),
          m_onBackSentinel(std::move(onBackSentinel)) {}

    // `LoadWebView`: its location changes are not watched.
    void openUnderBar(const std::string& url, rt::Rectangle viewport);
    // `LoadWebViewFixed`: watched by `webviewquit`.
    void openFullScreen(const std::string& url, rt::Rectangle viewport);
    // Clears the viewport, disposes the view and forgets it; false when there was none.
    bool dispose();
    // One step back in the view's history, when there is a view.
    void historyBack();

    bool open() const { return m_view != nullptr; }
    const std::shared_ptr<rt::WebView>& view() const { return m_view; }

private:
    void open(const std::string& url, rt::Rectangle viewport);
    void webviewquit(const rt::LocationChangeEvent& event);

    rt::WebViewFactory& m_factory;
    std::string m_backSentinel;
    std::function<void()> m_onBackSentinel;
    std::shared_ptr<rt::WebView> m_view;
};

} // namespace shelf
