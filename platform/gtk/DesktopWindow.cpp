/*
 * Joins a GTK window to the stage. Input events are turned into stage coordinates and passed to
 * the core, then pump() runs the clock, redraws what changed and sets a timer for the next due
 * time; that timer keeps frames coming when there is no input. renderFrame() updates a kept
 * picture and draw() copies it to the window. Drawing, input and web views all take their scale
 * and offset from fitFor(), so they agree on where things lie.
 */
#include "platform/gtk/DesktopWindow.h"

#include "platform/gtk/GtkClipboardService.h"
#include "platform/gtk/GtkSaveDialog.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/services/DesktopSystemInfo.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gtkshell {

namespace {

using rt::kDesignHeight;
using rt::kDesignWidth;
// Travels as a plain int through pointer(), so the header need not declare it.
enum PointerKind { Press, Release, Motion };

// A window point is the stage point times scale, plus (ox, oy).
struct Fit {
    double scale{1}, ox{0}, oy{0};
};

// The smaller ratio wins, so the whole design area fits. A 1920 x 1080 canvas gives scale 1.40625,
// ox 240 and oy 0; an 800 x 900 one gives scale 0.78125, ox 0 and oy 150. Sizes below 1 count as
// 1, which keeps the scale above zero for toStage() to divide by.
Fit fitFor(GtkWidget* w) {
    double width = std::max(1, gtk_widget_get_allocated_width(w));
    double height = std::max(1, gtk_widget_get_allocated_height(w));
    Fit f;
    f.scale = std::min(height / kDesignHeight, width / kDesignWidth);
    f.ox = (width - kDesignWidth * f.scale) / 2;
    f.oy = (height - kDesignHeight * f.scale) / 2;
    return f;
}

// Returns 0 for a key without a code; key() may still send such a key by its character.
unsigned keyCodeFor(unsigned keyval) {
    switch (keyval) {
    case GDK_KEY_Escape:
        return rt::Keys::BACK; // the desktop's system Back key
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
        return rt::Keys::ENTER;
    case GDK_KEY_BackSpace:
        return rt::Keys::BACKSPACE;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
        return rt::Keys::TAB;
    case GDK_KEY_Left:
        return rt::Keys::LEFT;
    case GDK_KEY_Right:
        return rt::Keys::RIGHT;
    case GDK_KEY_Up:
        return rt::Keys::UP;
    case GDK_KEY_Down:
        return rt::Keys::DOWN;
    case GDK_KEY_Home:
        return rt::Keys::HOME;
    case GDK_KEY_End:
        return rt::Keys::END;
    case GDK_KEY_Delete:
        return rt::Keys::DELETE;
    case GDK_KEY_space:
        return rt::Keys::SPACE;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
        return rt::Keys::SHIFT;
    default:
        break;
    }
    // Latin letters and digits have their ASCII values as key values. Raising the case first gives
    // a and A the same code, 65.
    unsigned upper = gdk_keyval_to_upper(keyval);
    if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9')) return upper;
    return 0;
}

gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer self) {
    static_cast<DesktopWindow*>(self)->draw(cr);
    return TRUE;
}
void onSize(GtkWidget*, GdkRectangle*, gpointer self) { static_cast<DesktopWindow*>(self)->resized(); }
gboolean onButton(GtkWidget*, GdkEventButton* e, gpointer self) {
    static_cast<DesktopWindow*>(self)->pointer(e->type == GDK_BUTTON_RELEASE ? Release : Press, e->x, e->y,
                                               e->button);
    return TRUE;
}
gboolean onMotion(GtkWidget*, GdkEventMotion* e, gpointer self) {
    // Button 0 lets motion pass pointer()'s test for the primary button.
    static_cast<DesktopWindow*>(self)->pointer(Motion, e->x, e->y, 0);
    return TRUE;
}
gboolean onScroll(GtkWidget*, GdkEventScroll* e, gpointer self) {
    int delta = e->direction == GDK_SCROLL_UP ? 3 : e->direction == GDK_SCROLL_DOWN ? -3 : 0;
    // GDK counts downward as positive and the stage's wheel here counts upward, hence the minus. A
    // delta_y of 1 gives -3, the same as one discrete step down; a result of 0 is not sent.
    if (e->direction == GDK_SCROLL_SMOOTH) delta = static_cast<int>(std::lround(-e->delta_y * 3));
    if (delta) static_cast<DesktopWindow*>(self)->scroll(e->x, e->y, delta);
    return TRUE;
}
gboolean onKey(GtkWidget*, GdkEventKey* e, gpointer self) {
    return static_cast<DesktopWindow*>(self)->key(e->type == GDK_KEY_PRESS, e->keyval);
}

} // namespace

// Builds the widgets, then the services, then the core that uses them. The window stays hidden
// until present() finds the program settled.
DesktopWindow::DesktopWindow(GtkApplication* app, const std::filesystem::path& applicationFolder) {
    m_window = gtk_application_window_new(app);
    gtk_window_set_title(GTK_WINDOW(m_window), "Kestrova shelf");
    GtkWidget* overlay = gtk_overlay_new();
    m_canvas = gtk_drawing_area_new();
    m_layer = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(overlay), m_canvas);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), m_layer);
    // The layer covers the whole canvas; without pass-through it would take the pointer events
    // meant for the stage where no web view lies.
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), m_layer, TRUE);
    gtk_container_add(GTK_CONTAINER(m_window), overlay);
    // Shows the contents but not m_window itself, which present() shows later.
    gtk_widget_show_all(overlay);
    // A drawing area does not accept focus by default, and present() and pointer() both give it
    // the focus.
    gtk_widget_set_can_focus(m_canvas, TRUE);
    gtk_widget_add_events(m_canvas, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                        GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK |
                                        GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
    g_signal_connect(m_canvas, "draw", G_CALLBACK(onDraw), this);
    g_signal_connect(m_canvas, "size-allocate", G_CALLBACK(onSize), this);
    g_signal_connect(m_canvas, "button-press-event", G_CALLBACK(onButton), this);
    g_signal_connect(m_canvas, "button-release-event", G_CALLBACK(onButton), this);
    g_signal_connect(m_canvas, "motion-notify-event", G_CALLBACK(onMotion), this);
    g_signal_connect(m_canvas, "scroll-event", G_CALLBACK(onScroll), this);
    g_signal_connect(m_window, "key-press-event", G_CALLBACK(onKey), this);
    g_signal_connect(m_window, "key-release-event", G_CALLBACK(onKey), this);

    // The window takes the screen's aspect ratio so the widened strips show as on the full screen.
    GdkRectangle screen{0, 0, 1920, 1080};
    // Without a primary monitor the first one is used; with no monitor at all the 1920 x 1080
    // above stands.
    if (GdkMonitor* m = gdk_display_get_primary_monitor(gdk_display_get_default()))
        gdk_monitor_get_geometry(m, &screen);
    else if (GdkMonitor* first = gdk_display_get_monitor(gdk_display_get_default(), 0))
        gdk_monitor_get_geometry(first, &screen);
    // A 1080 high screen gives 864, and the width is 864 * 1920 / 1080 = 1536. Multiplying before
    // dividing matters, as the integer ratio 1920 / 1080 alone would be 1.
    int height = std::max(480, static_cast<int>(screen.height * 0.8));
    gtk_window_set_default_size(GTK_WINDOW(m_window), height * screen.width / std::max(1, screen.height),
                                height);

    m_services = rt::makeDesktopServices(applicationFolder);
    // Keeps the machine's other values but replaces the resolution with that of the monitor found
    // above, read once here.
    rt::SystemInfo info = rt::DesktopSystemInfo().systemInfo();
    info.screenResolutionX = info.fullScreenWidth = screen.width;
    info.screenResolutionY = info.fullScreenHeight = screen.height;
    m_services.systemInfo = std::make_shared<rt::FixedSystemInfo>(info);
    // The views get the mapping as a function, not as numbers, so each layout uses the canvas size
    // of that moment.
    m_webViews = std::make_shared<LazyWebViews>(GTK_FIXED(m_layer),
                                                [this](const rt::Rectangle& r) { return toWindow(r); });
    m_services.webViews = m_webViews;
    m_services.clipboard = std::make_shared<GtkClipboardService>();
    m_services.saveDialog = std::make_shared<GtkSaveDialog>(GTK_WINDOW(m_window));

    m_reportFrames = std::getenv("KESTROVA_REPORT_FRAMES") != nullptr;
    // The core's constructor reads the clipboard, the save dialog and the frame rate from
    // m_services, so they must be set by now.
    m_core = std::make_unique<shell::ShellCore>(m_clock, m_services, shell::SoundOutput::Device);
    m_core->stage()->setCursorListener([this](rt::Cursor c) {
        GdkWindow* w = gtk_widget_get_window(m_canvas);
        // The canvas has no GdkWindow until it is realised, and then there is nothing to set a
        // cursor on.
        if (!w) return;
        GdkCursor* cursor =
            gdk_cursor_new_from_name(gdk_window_get_display(w), c == rt::Cursor::Hand    ? "pointer"
                                                                : c == rt::Cursor::IBeam ? "text"
                                                                                         : "default");
        // The GdkWindow takes its own reference, so ours is dropped afterwards. A null cursor,
        // from a name the theme lacks, falls back to the parent window's.
        gdk_window_set_cursor(w, cursor);
        if (cursor) g_object_unref(cursor);
    });
}

// Both sources carry this object as their data and would call into a freed window if left in the
// main loop.
DesktopWindow::~DesktopWindow() {
    if (m_timer) g_source_remove(m_timer);
    if (m_soundSource) g_source_remove(m_soundSource);
}

// The core runs the first frame at once; the timer armed here brings the first pump() and, with
// it, the deferred present().
void DesktopWindow::start(const shell::ProgramStart& program) {
    m_core->start(program);
    armTimer();
}

// Before the first showing this may only leave m_presentWanted set, and pump() then tries again on
// each turn. Once shown, a call raises the window without waiting.
void DesktopWindow::present() {
    m_presentWanted = true;
    if (!m_shown && !settled()) return;
    m_shown = true;
    gtk_window_present(GTK_WINDOW(m_window));
    gtk_widget_grab_focus(m_canvas);
}

// Idle means that a frame has run and nothing is overdue: at 100 ms, work due at 120 counts as
// settled and work due at 95 does not. The time limit shows the window even if the program always
// has something due.
bool DesktopWindow::settled() const {
    constexpr double kLongestWaitMs = 500;
    auto due = m_clock.nextDueTime();
    bool idle = m_clock.frameCount() > 0 && (!due || *due > m_clock.elapsedMs());
    return idle || m_clock.elapsedMs() > kLongestWaitMs;
}

// The inverse of toWindow(). Points in the side strips fall outside the design area: on a 1920 x
// 1080 canvas, window x 0 is stage x -170.7.
rt::Point DesktopWindow::toStage(double wx, double wy) const {
    Fit f = fitFor(m_canvas);
    return {(wx - f.ox) / f.scale, (wy - f.oy) / f.scale};
}

rt::Rectangle DesktopWindow::toWindow(const rt::Rectangle& r) const {
    Fit f = fitFor(m_canvas);
    return {r.x * f.scale + f.ox, r.y * f.scale + f.oy, r.width * f.scale, r.height * f.scale};
}

void DesktopWindow::renderFrame() {
    int w = gtk_widget_get_allocated_width(m_canvas), h = gtk_widget_get_allocated_height(m_canvas);
    Fit f = fitFor(m_canvas);
    // Must agree with toWindow(), or the picture would part from the pointer and the web views.
    rt::Matrix stageToWindow =
        rt::Matrix::scaling(f.scale, f.scale).concat(rt::Matrix::translation(f.ox, f.oy));
    m_frames.render(*m_core->stage(), w, h, stageToWindow);
    // Only what the frame redrew is queued for the window.
    for (const rt::Rectangle& r : m_frames.damage())
        gtk_widget_queue_draw_area(m_canvas, int(r.x), int(r.y), int(r.width), int(r.height));
    if (m_reportFrames && !m_frames.damage().empty())
        std::fprintf(stderr, "frame at %.1f ms\n", m_clock.elapsedMs());
}

void DesktopWindow::draw(cairo_t* cr) {
    // A change made outside the loop's turns is drawn now; its areas are queued again in case they
    // reach beyond what this draw shows.
    renderFrame();
    // GTK has clipped cr to the areas queued, so this copies only those.
    cairo_set_source_surface(cr, m_frames.frame(), 0, 0);
    cairo_paint(cr);
    if (!m_soundAsked) {
        // The sound device opens once the first frame is on the screen, not before it.
        m_soundAsked = true;
        // Low priority lets waiting input and redraws go before the device is opened.
        m_soundSource = g_idle_add_full(
            G_PRIORITY_LOW,
            [](gpointer self) -> gboolean {
                auto* w = static_cast<DesktopWindow*>(self);
                // The source ends with this call, so its id is forgotten and the destructor will
                // not try to remove it.
                w->m_soundSource = 0;
                w->m_core->connectSoundDevice();
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
    }
}

void DesktopWindow::resized() {
    // Web views are placed in window pixels, so a new size moves them even though their stage
    // rectangles stay the same.
    m_webViews->relayout();
    gtk_widget_queue_draw(m_canvas);
}

void DesktopWindow::pointer(int kind, double x, double y, unsigned button) {
    rt::Point p = toStage(x, y);
    // Press and release are sent together on the button's press; its own release matches no branch
    // below. Other buttons above 1 reach the stage in no form and just cause a pump().
    if (kind == Press && button == 8) {
        m_core->input().keyDown(rt::Keys::BACK); // the mouse's Back button acts as the system Back key
        m_core->input().keyUp(rt::Keys::BACK);
    } else if (button <= 1) {
        if (kind == Press) {
            // A click on the stage takes the keyboard back from a web view that had it.
            gtk_widget_grab_focus(m_canvas);
            m_core->input().press(p.x, p.y);
        } else if (kind == Release) {
            m_core->input().release(p.x, p.y);
        } else {
            m_core->input().move(p.x, p.y);
        }
    }
    // Pumping now lets the stage answer the input at once instead of at the next timer, up to 100
    // ms later.
    pump();
}

void DesktopWindow::scroll(double x, double y, int delta) {
    rt::Point p = toStage(x, y);
    m_core->input().wheel(p.x, p.y, delta);
    pump();
}

// Returns whether the key was used; GTK goes on handling a key that gets false. F11 switches on
// the press, and its release is swallowed too.
bool DesktopWindow::key(bool down, unsigned keyval) {
    if (keyval == GDK_KEY_F11) {
        if (down) {
            m_fullscreen = !m_fullscreen;
            m_fullscreen ? gtk_window_fullscreen(GTK_WINDOW(m_window))
                         : gtk_window_unfullscreen(GTK_WINDOW(m_window));
        }
        return true;
    }
    unsigned code = keyCodeFor(keyval);
    // Escape stands for the Back key here, so it goes without a character.
    unsigned ch = code == rt::Keys::BACK ? 0 : gdk_keyval_to_unicode(keyval);
    // Either one is enough: é has no code but is sent as character 233.
    if (!code && !ch) return false;
    down ? m_core->input().keyDown(code, ch) : m_core->input().keyUp(code, ch);
    pump();
    return true;
}

// The order matters: the clock's work changes the stage, the frame then shows the result, and the
// next due time is known only after both.
void DesktopWindow::pump() {
    m_clock.pump();
    if (m_presentWanted && !m_shown) present();
    renderFrame();
    armTimer();
}

// Keeps at most one timer by replacing the pending one. The wait is 0 for overdue work and at most
// 100 ms, even with nothing due.
void DesktopWindow::armTimer() {
    if (m_timer) g_source_remove(m_timer);
    double wait = 100;
    if (auto due = m_clock.nextDueTime()) wait = std::clamp(*due - m_clock.elapsedMs(), 0.0, 100.0);
    m_timer = g_timeout_add(
        static_cast<guint>(std::ceil(wait)),
        [](gpointer self) -> gboolean {
            auto* w = static_cast<DesktopWindow*>(self);
            // This source is already ending; with the id cleared, armTimer() inside pump() does
            // not remove it a second time.
            w->m_timer = 0;
            w->pump();
            return G_SOURCE_REMOVE;
        },
        this);
}

} // namespace gtkshell
