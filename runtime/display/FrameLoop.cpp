#include "runtime/display/FrameLoop.h"

#include "runtime/core/Event.h"
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <memory>

namespace rt {

FrameLoop& FrameLoop::instance() {
    static FrameLoop loop;
    return loop;
}

void FrameLoop::setListening(DisplayObject* object, bool listening) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), object);
    if (listening && it == m_listeners.end()) m_listeners.push_back(object);
    if (!listening && it != m_listeners.end()) *it = nullptr;
}

void FrameLoop::forget(DisplayObject* object) {
    std::replace(m_listeners.begin(), m_listeners.end(), object, static_cast<DisplayObject*>(nullptr));
}

void FrameLoop::addTimeline(FrameDriven* t) {
    if (std::find(m_timelines.begin(), m_timelines.end(), t) == m_timelines.end()) m_timelines.push_back(t);
}

void FrameLoop::removeTimeline(FrameDriven* t) {
    std::replace(m_timelines.begin(), m_timelines.end(), t, static_cast<FrameDriven*>(nullptr));
}

void FrameLoop::runFrame() {
    std::erase(m_listeners, nullptr);
    std::erase(m_timelines, nullptr);

    // Each phase walks a snapshot and re-checks that an entry is still registered, because a
    // handler may destroy or unregister objects that come later in the list.
    auto eachTimeline = [this](auto&& step) {
        std::vector<FrameDriven*> snapshot = m_timelines;
        for (auto* t : snapshot)
            if (t && std::find(m_timelines.begin(), m_timelines.end(), t) != m_timelines.end()) step(*t);
    };
    auto broadcast = [this](const char* type) {
        std::vector<DisplayObject*> snapshot = m_listeners;
        for (auto* o : snapshot) {
            // Entries dropped during this frame are null until the next one starts.
            if (!o || std::find(m_listeners.begin(), m_listeners.end(), o) == m_listeners.end()) continue;
            auto keep = o->weak_from_this().lock();
            o->dispatchEvent(Event(type));
        }
    };

    eachTimeline([](FrameDriven& t) { t.advancePlayhead(); });
    broadcast(Event::ENTER_FRAME);
    eachTimeline([](FrameDriven& t) { t.constructFrame(); });
    eachTimeline([](FrameDriven& t) { t.runFrameScripts(); });
    broadcast(Event::EXIT_FRAME);
}

} // namespace rt
