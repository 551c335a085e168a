// A real WebKitGTK view: a page that navigates to a watched address is stopped there.
#include "platform/gtk/GtkWebView.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kSentinel = "http://kestrova.local/agreed";

// Runs the GTK loop until the condition holds or the time is up.
template <class F> bool runUntil(F done, int seconds) {
    // The steady clock keeps the limit right if the system time is changed during the wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The iteration does not block, so the deadline is still checked when no GTK event arrives.
    while (!done() && std::chrono::steady_clock::now() < end)
        g_main_context_iteration(nullptr, FALSE);
    return done();
}

TEST(GtkWebView, CancelledNavigationStaysOnThePage) {
    // Without DISPLAY the first test short-circuits and GTK is not initialised at all.
    if (!std::getenv("DISPLAY") || !gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";

    // The process id keeps test processes that run at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("kestrova-webview-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto page = dir / "page.html";
    // The temporary stream closes at the end of this statement, so the page is complete on disk
    // before the view loads it.
    std::ofstream(page) << "<html><body><a id=a href='" << kSentinel << "'>accept</a>"
                        << "<script>setTimeout(function(){location.href='" << kSentinel << "';},50);</script>"
                        << "</body></html>";

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window), fixed);
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 300);
    gtk_widget_show_all(window);

    auto view = std::make_shared<gtkshell::GtkWebView>(GTK_FIXED(fixed), nullptr);
    std::vector<std::string> seen;
    std::string committed;
    // Each address is recorded, but only the watched one is cancelled.
    view->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, [&](rt::Event& e) {
        auto& change = static_cast<rt::LocationChangeEvent&>(e);
        seen.push_back(change.url());
        if (change.url() == kSentinel) e.preventDefault();
    });
    view->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGE,
                           [&](rt::Event& e) { committed = static_cast<rt::LocationChangeEvent&>(e).url(); });
    view->setViewport(rt::Rectangle{0, 0, 400, 300});
    std::string pageUrl = "file://" + page.string();
    view->loadURL(pageUrl);

    ASSERT_TRUE(runUntil([&] { return !seen.empty(); }, 60)) << "the page never navigated";
    // The first recorded address is the script's, so the view's own loadURL must not raise the
    // changing event.
    EXPECT_EQ(seen.front(), kSentinel);
    // Give a cancelled navigation time to go through if it were not cancelled.
    runUntil([] { return false; }, 1);
    // Both the view's location and the last committed change must still name the page.
    EXPECT_EQ(view->location(), pageUrl);
    EXPECT_EQ(committed, pageUrl);

    // The view is disposed while the window that holds it still exists.
    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    gtk_widget_destroy(window);
    runUntil([] { return false; }, 0);
    std::filesystem::remove_all(dir);
}

} // namespace
