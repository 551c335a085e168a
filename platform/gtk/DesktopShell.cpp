/*
 * Runs a GtkApplication whose signals all work on one Program, kept on runDesktop's stack for the
 * length of the run. Activation or a URL creates the window and starts the program in it the first
 * time; later signals reuse that window.
 */
#include "platform/gtk/DesktopShell.h"

#include "platform/gtk/DesktopWindow.h"

#include <gtk/gtk.h>

#include <memory>

namespace gtkshell {

namespace {

struct Program {
    DesktopOptions options;
    shell::ProgramStart start;
    std::unique_ptr<DesktopWindow> window;

    DesktopWindow& ensureWindow(GtkApplication* app) {
        if (!window) {
            window = std::make_unique<DesktopWindow>(app, options.applicationFolder);
            // No frame has run yet, so this normally just records the wish to be shown; the window
            // appears from a later pump().
            window->present();
            window->start(start);
        }
        return *window;
    }
};

void onActivate(GtkApplication* app, gpointer data) {
    static_cast<Program*>(data)->ensureWindow(app).present();
}

// A launch with URLs, in this instance or handed over from a second one.
void onOpen(GtkApplication* app, GFile** files, gint count, const gchar*, gpointer data) {
    // The program has been started by the time this returns, so it exists before the first URL
    // reaches it.
    DesktopWindow& w = static_cast<Program*>(data)->ensureWindow(app);
    for (gint i = 0; i < count; ++i) {
        gchar* uri = g_file_get_uri(files[i]);
        if (uri) w.invoke(uri);
        g_free(uri);
    }
    w.present();
}

// Destroys the window at GTK's shutdown instead of after the run, when Program leaves scope.
void onShutdown(GApplication*, gpointer data) { static_cast<Program*>(data)->window.reset(); }

} // namespace

int runDesktop(const DesktopOptions& options, const shell::ProgramStart& start, int argc, char** argv) {
    Program program{options, start, nullptr};
    GtkApplication* app = gtk_application_new("org.kestrova.Shelf", G_APPLICATION_HANDLES_OPEN);
    g_signal_connect(app, "activate", G_CALLBACK(onActivate), &program);
    g_signal_connect(app, "open", G_CALLBACK(onOpen), &program);
    g_signal_connect(app, "shutdown", G_CALLBACK(onShutdown), &program);
    // GTK sees only the program name and the URL; our own options are already read.
    std::string name = argc > 0 ? argv[0] : "kestrova";
    // args points into name and url, so both strings must stay alive and unchanged until the run
    // ends.
    std::vector<char*> args{name.data()};
    std::string url = options.invocation;
    if (!url.empty()) args.push_back(url.data());
    int status = g_application_run(G_APPLICATION(app), static_cast<int>(args.size()), args.data());
    g_object_unref(app);
    return status;
}

} // namespace gtkshell
