// Creates web views: the host makes a new one for every page, game or document it opens.
#pragma once

#include "runtime/services/WebView.h"

#include <memory>

namespace rt {

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    // A new view, not yet showing anything (no viewport). Never null.
    virtual std::shared_ptr<WebView> createWebView() = 0;
};

} // namespace rt
