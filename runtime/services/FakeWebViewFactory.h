// Makes FakeWebViews and keeps every one it made, so a test can reach the view the host opened.
#pragma once

#include "runtime/services/FakeWebView.h"
#include "runtime/services/WebViewFactory.h"

#include <memory>
#include <vector>

namespace rt {

class FakeWebViewFactory : public WebViewFactory {
public:
    std::shared_ptr<WebView> createWebView() override {
        auto view = std::make_shared<FakeWebView>();
        m_created.push_back(view);
        return view;
    }
    const std::vector<std::shared_ptr<FakeWebView>>& created() const { return m_created; }
    // The view made last, or null.
    std::shared_ptr<FakeWebView> last() const { return m_created.empty() ? nullptr : m_created.back(); }

private:
    std::vector<std::shared_ptr<FakeWebView>> m_created;
};

} // namespace rt
