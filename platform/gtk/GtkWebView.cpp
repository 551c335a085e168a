/*
 * Lays a WebKit view over the stage and lets listeners steer where it goes. The viewport is kept
 * in stage coordinates and relayout() maps it to window pixels again when either changes. WebKit's
 * signals lead to decideNavigation() and committed(), which dispatch location events. A listener
 * may dispose the view in the middle of one, so a null m_view marks a disposed view.
 */
#include "platform/gtk/GtkWebView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cmath>

namespace gtkshell {

namespace {

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer self) {
    // Other decisions, such as those on a response, are not navigation decisions and would not fit
    // the cast below. FALSE leaves them to WebKit's default handling.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const char* uri = webkit_uri_request_get_uri(request);
    if (!static_cast<GtkWebView*>(self)->decideNavigation(uri ? uri : "")) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    return FALSE;
}

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // From the commit on, the view's address is that of the new page, which committed() reports.
    if (event == WEBKIT_LOAD_COMMITTED) static_cast<GtkWebView*>(self)->committed();
}

} // namespace

GtkWebView::GtkWebView(GtkFixed* layer, StageToWindow toWindow)
    : m_layer(layer), m_toWindow(std::move(toWindow)) {
    m_view = webkit_web_view_new();
    // Takes a reference of our own, so that removing the view from the layer in dispose() does not
    // destroy it.
    g_object_ref_sink(m_view);
    g_signal_connect(m_view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    g_signal_connect(m_view, "load-changed", G_CALLBACK(onLoadChanged), this);
    gtk_fixed_put(m_layer, m_view, 0, 0);
    gtk_widget_hide(m_view);
}

GtkWebView::~GtkWebView() { dispose(); }

void GtkWebView::setViewport(std::optional<rt::Rectangle> viewport) {
    m_viewport = viewport;
    relayout();
}

// A missing or empty viewport hides the view. Without a mapping function the viewport is taken as
// window pixels.
void GtkWebView::relayout() {
    if (!m_view) return;
    if (!m_viewport || m_viewport->isEmpty()) {
        gtk_widget_hide(m_view);
        return;
    }
    rt::Rectangle r = m_toWindow ? m_toWindow(*m_viewport) : *m_viewport;
    gtk_fixed_move(m_layer, m_view, static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)));
    gtk_widget_set_size_request(m_view, static_cast<int>(std::lround(r.width)),
                                static_cast<int>(std::lround(r.height)));
    gtk_widget_show(m_view);
}

void GtkWebView::loadURL(const std::string& url) {
    if (!m_view) return;
    // Remembered so that decideNavigation() lets the program's own load through without asking
    // listeners.
    m_hostLoad = url;
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(m_view), url.c_str());
}

void GtkWebView::historyBack() {
    if (m_view) webkit_web_view_go_back(WEBKIT_WEB_VIEW(m_view));
}

bool GtkWebView::canGoBack() const { return m_view && webkit_web_view_can_go_back(WEBKIT_WEB_VIEW(m_view)); }

std::string GtkWebView::location() const {
    if (!m_view) return {};
    const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(m_view));
    return uri ? uri : "";
}

bool GtkWebView::decideNavigation(const std::string& uri) {
    // Works once per load: the match is cleared, so a later link to the same address is put to the
    // listeners.
    if (!m_hostLoad.empty() && uri == m_hostLoad) {
        m_hostLoad.clear();
        return true;
    }
    // Keeps this object alive if a listener drops the last shared pointer to it during the
    // dispatch.
    auto keep = weak_from_this().lock();
    rt::LocationChangeEvent event(rt::LocationChangeEvent::LOCATION_CHANGING, uri);
    dispatchEvent(event);
    // A listener may have disposed the view meanwhile; a disposed view goes nowhere.
    return !event.isDefaultPrevented() && m_view;
}

void GtkWebView::committed() {
    auto keep = weak_from_this().lock();
    dispatchEvent(rt::LocationChangeEvent(rt::LocationChangeEvent::LOCATION_CHANGE, location()));
}

void GtkWebView::dispose() {
    if (!m_view) return;
    GtkWidget* view = m_view;
    // Cleared before the calls below, so anything they set off finds the view already disposed.
    m_view = nullptr;
    // The widget outlives this call until the idle turn, and its handlers hold a plain pointer to
    // this object.
    g_signal_handlers_disconnect_by_data(view, this);
    webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(view));
    if (gtk_widget_get_parent(view)) gtk_container_remove(GTK_CONTAINER(m_layer), view);
    // The view may be inside one of its own signal handlers (a listener disposing it on a
    // navigation), so the last reference goes on an idle turn.
    g_idle_add(
        [](gpointer v) -> gboolean {
            g_object_unref(v);
            return G_SOURCE_REMOVE;
        },
        view);
}

std::shared_ptr<rt::WebView> GtkWebViewFactory::createWebView() {
    auto view = std::make_shared<GtkWebView>(m_layer, m_toWindow);
    // The factory holds weak pointers and does not keep views alive; dropping dead ones here stops
    // the list from growing.
    std::erase_if(m_views, [](auto& w) { return w.expired(); });
    m_views.push_back(view);
    return view;
}

void GtkWebViewFactory::relayout() {
    for (auto& w : m_views)
        if (auto v = w.lock()) v->relayout();
}

} // namespace gtkshell
