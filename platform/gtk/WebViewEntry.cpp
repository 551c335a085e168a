// The web view module's one exported symbol.
#include "platform/gtk/GtkWebView.h"

// Builds, under an unmangled C name, the factory that LazyWebViews asks for.
extern "C" __attribute__((visibility("default"))) std::shared_ptr<gtkshell::WindowWebViews>
kestrova_make_web_views(GtkFixed* layer, const gtkshell::StageToWindow& toWindow) {
    return std::make_shared<gtkshell::GtkWebViewFactory>(layer, toWindow);
}

// The loader casts the symbol blindly, so the signature is checked here.
static_assert(std::is_same_v<decltype(&kestrova_make_web_views), gtkshell::MakeWebViewsEntry>);
