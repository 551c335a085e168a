// The embedded web view the host shows pages, HTML5 games and the agreement page in. Backends
// (WebKitGTK in platform/gtk, FakeWebView for tests) implement it; the host only sees this.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Rectangle.h"

#include <optional>
#include <string>

namespace rt {

// "locationChanging" (cancelable: preventDefault() keeps the view where it is) before the view
// follows a navigation that the page started, "locationChange" once it is at the new address.
class LocationChangeEvent : public Event {
public:
    LocationChangeEvent(std::string type, std::string url)
        : Event(std::move(type), false, type == LOCATION_CHANGING), m_url(std::move(url)) {}
    const std::string& url() const { return m_url; }

    static constexpr const char* LOCATION_CHANGING = "locationChanging";
    static constexpr const char* LOCATION_CHANGE = "locationChange";

private:
    std::string m_url;
};

class WebView : public EventDispatcher {
public:
    // The area of the stage, in stage coordinates, that the view covers; none hides it.
    virtual void setViewport(std::optional<Rectangle> viewport) = 0;
    virtual std::optional<Rectangle> viewport() const = 0;

    // Starts loading an address; the host does not watch load errors.
    virtual void loadURL(const std::string& url) = 0;
    virtual void historyBack() = 0;
    virtual bool canGoBack() const = 0;
    // The address the view is at (empty before the first load).
    virtual std::string location() const = 0;

    // Releases the view; every later call is a harmless no-op and no event follows.
    virtual void dispose() = 0;
    virtual bool isDisposed() const = 0;
};

} // namespace rt
