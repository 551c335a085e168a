/*
 * Puts off loading the WebKit module until the first createWebView, then passes calls on to the
 * factory the module gave; a relayout before that does nothing.
 */
#include "platform/gtk/LazyWebViews.h"

#include "platform/common/SharedModule.h"
#include "runtime/core/Debug.h"
#include "runtime/services/FakeWebView.h"

namespace gtkshell {

std::shared_ptr<rt::WebView> LazyWebViews::createWebView() {
    if (!m_loaded && !m_failed) {
        auto entry = shell::moduleEntry(kWebViewModule, kMakeWebViewsEntry);
        if (entry)
            m_loaded = reinterpret_cast<MakeWebViewsEntry>(*entry)(m_layer, m_toWindow);
        else
            rt::debug("web view: " + entry.error() + "; pages will not show");
        // A null factory counts as failure too, so the module is tried just once.
        m_failed = !m_loaded;
    }
    if (m_loaded) return m_loaded->createWebView();
    return std::make_shared<rt::FakeWebView>();
}

void LazyWebViews::relayout() {
    if (m_loaded) m_loaded->relayout();
}

} // namespace gtkshell
