// The web view as a WebKitGTK view laid over the stage at its viewport rectangle. A navigation that
// the page starts goes out as a cancellable "locationChanging"; a cancelled one never leaves. WebKit
// is a module of its own (kWebViewModule) that the desktop shell loads on its first web view.
#pragma once

#include "runtime/services/WebView.h"
#include "runtime/services/WebViewFactory.h"

#include <functional>
#include <memory>
#include <string>

typedef struct _GtkFixed GtkFixed;
typedef struct _GtkWidget GtkWidget;

namespace gtkshell {

// Maps a rectangle in stage coordinates to window pixels; the shell owns the mapping.
using StageToWindow = std::function<rt::Rectangle(const rt::Rectangle&)>;

class GtkWebView : public rt::WebView {
public:
    GtkWebView(GtkFixed* layer, StageToWindow toWindow);
    ~GtkWebView() override;

    void setViewport(std::optional<rt::Rectangle> viewport) override;
    std::optional<rt::Rectangle> viewport() const override { return m_viewport; }
    void loadURL(const std::string& url) override;
    void historyBack() override;
    bool canGoBack() const override;
    std::string location() const override;
    void dispose() override;
    bool isDisposed() const override { return m_view == nullptr; }

    // Places the view again after the window changed size.
    void relayout();

    // Signal handlers (called from C callbacks).
    bool decideNavigation(const std::string& uri);
    void committed();

private:
    GtkFixed* m_layer{nullptr};
    GtkWidget* m_view{nullptr};
    StageToWindow m_toWindow;
    std::optional<rt::Rectangle> m_viewport;
    std::string m_hostLoad; // a load the host asked for is not reported as the page's own navigation
};

// The web views of a window; relayout re-places every live view after the window changed size.
class WindowWebViews : public rt::WebViewFactory {
public:
    virtual void relayout() = 0;
};

class GtkWebViewFactory : public WindowWebViews {
public:
    GtkWebViewFactory(GtkFixed* layer, StageToWindow toWindow)
        : m_layer(layer), m_toWindow(std::move(toWindow)) {}
    std::shared_ptr<rt::WebView> createWebView() override;
    void relayout() override;

private:
    GtkFixed* m_layer;
    StageToWindow m_toWindow;
    std::vector<std::weak_ptr<GtkWebView>> m_views;
};

// The module's file beside the executable, and its entry: a GtkWebViewFactory on the layer.
inline constexpr const char* kWebViewModule = "kestrova-webview.so";
inline constexpr const char* kMakeWebViewsEntry = "kestrova_make_web_views";
using MakeWebViewsEntry = std::shared_ptr<WindowWebViews> (*)(GtkFixed* layer, const StageToWindow& toWindow);

} // namespace gtkshell
