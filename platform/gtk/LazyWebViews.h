// The window's web views, with WebKit loaded on the first one: most runs show the shelf long before
// a page, and many never show one. Without the module every view is a fake that shows nothing, and
// the failure is a debug line.
#pragma once

#include "platform/gtk/GtkWebView.h"

namespace gtkshell {

class LazyWebViews : public WindowWebViews {
public:
    LazyWebViews(GtkFixed* layer, StageToWindow toWindow) : m_layer(layer), m_toWindow(std::move(toWindow)) {}
    std::shared_ptr<rt::WebView> createWebView() override;
    void relayout() override;

private:
    GtkFixed* m_layer;
    StageToWindow m_toWindow;
    std::shared_ptr<WindowWebViews> m_loaded;
    bool m_failed{false};
};

} // namespace gtkshell
