// A web view without a browser: it records what the host asks of it, and a test plays the page's
// part with navigate(). Used by tests and by the headless backend; own it by a shared_ptr (the
// later-turn "locationChange" reaches it through a weak reference).
#pragma once

#include "runtime/services/WebView.h"

#include <string>
#include <vector>

namespace rt {

class FakeWebView : public WebView {
public:
    void setViewport(std::optional<Rectangle> viewport) override;
    std::optional<Rectangle> viewport() const override { return m_viewport; }
    // Records the load and moves the view there; "locationChange" follows on a later turn.
    void loadURL(const std::string& url) override;
    void historyBack() override;
    bool canGoBack() const override { return m_historyIndex > 0; }
    std::string location() const override;
    void dispose() override;
    bool isDisposed() const override { return m_disposed; }

    // The page navigates by itself (a link, a script): "locationChanging" is dispatched at once,
    // and unless a listener cancels it the view moves there and "locationChange" follows at once.
    // Returns whether the view followed. Does nothing once disposed.
    bool navigate(const std::string& url);

    const std::vector<std::string>& loads() const { return m_loads; }
    const std::vector<std::string>& history() const { return m_history; }
    int historyBackCount() const { return m_historyBackCount; }

private:
    void moveTo(const std::string& url);
    void postLocationChange();

    std::optional<Rectangle> m_viewport;
    std::vector<std::string> m_loads;
    std::vector<std::string> m_history;
    std::size_t m_historyIndex{0};
    int m_historyBackCount{0};
    bool m_disposed{false};
};

} // namespace rt
