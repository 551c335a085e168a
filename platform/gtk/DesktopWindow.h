// The program's window: draws the stage, feeds it input and pumps the real clock.
#pragma once

#include "platform/common/ShellCore.h"
#include "platform/gtk/LazyWebViews.h"
#include "runtime/core/Clock.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/services/Services.h"

#include <memory>

typedef struct _GtkApplication GtkApplication;
typedef struct _GtkWidget GtkWidget;

namespace gtkshell {

class DesktopWindow {
public:
    DesktopWindow(GtkApplication* app, const std::filesystem::path& applicationFolder);
    ~DesktopWindow();

    void start(const shell::ProgramStart& program);
    void invoke(const std::string& url) { m_services.invocations->invoke(url); }
    // Shows the window and gives it the focus; a window whose program has not yet settled its first
    // frame shows when it has, so that the first frame shown is the program's first picture and not
    // a state it passes through on the way there.
    void present();

    // Stage coordinates of a window point, and window pixels of a stage rectangle.
    rt::Point toStage(double wx, double wy) const;
    rt::Rectangle toWindow(const rt::Rectangle& r) const;

    // GTK callbacks.
    void draw(cairo_t* cr);
    void resized();
    void pointer(int kind, double x, double y, unsigned button);
    void scroll(double x, double y, int delta);
    bool key(bool down, unsigned keyval);
    void pump();

private:
    void armTimer();
    // Brings the kept frame up to date and queues for the window only what it redrew.
    void renderFrame();
    // Whether the program has run a frame and what it started then is done, or has had long enough.
    bool settled() const;

    GtkWidget* m_window{nullptr};
    GtkWidget* m_canvas{nullptr};
    GtkWidget* m_layer{nullptr};
    bool m_fullscreen{false};
    rt::RealClock m_clock;
    rt::Services m_services;
    std::shared_ptr<LazyWebViews> m_webViews;
    std::unique_ptr<shell::ShellCore> m_core;
    // The window's frame, redrawn where the stage changed.
    rt::StageRenderer m_frames;
    unsigned m_timer{0};
    bool m_presentWanted{false};
    bool m_shown{false};
    bool m_soundAsked{false};
    unsigned m_soundSource{0};  // the idle call that opens the sound device
    bool m_reportFrames{false}; // KESTROVA_REPORT_FRAMES: a line on standard error per frame shown
};

} // namespace gtkshell
