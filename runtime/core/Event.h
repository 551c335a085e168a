// An event with a string type, delivered by EventDispatcher through capture, target and bubble phases.
#pragma once

#include <string>

namespace rt {

// A declaration is enough for the pointers below, and EventDispatcher.h includes this header, so
// including it here would be circular.
class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// Carries the delivery state along with the data. The dispatcher writes target, phase and flags as
// a friend, while listeners read them and steer the delivery through the stop and prevent methods.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }
    EventPhase eventPhase() const { return m_phase; }

    // Listeners left on the current node still run; the dispatcher checks this flag before it
    // moves to another node.
    void stopPropagation() { m_stopped = true; }
    // Sets both flags because the walk over the nodes tests m_stopped, while the loop over one
    // node's listeners tests m_stoppedImmediately.
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediately = true; }
    // Has no effect on an event that is not cancelable, so dispatchEvent then still returns true.
    void preventDefault() {
        if (m_cancelable) m_defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // Well-known type names.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* EXIT_FRAME = "exitFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* CANCEL = "cancel";

private:
    friend class EventDispatcher;
    std::string m_type;
    bool m_bubbles{false};
    bool m_cancelable{false};
    // Neither pointer owns its object. After an outermost dispatch m_target keeps its value, while
    // m_currentTarget goes back to null.
    EventDispatcher* m_target{nullptr};
    EventDispatcher* m_currentTarget{nullptr};
    EventPhase m_phase{EventPhase::None};
    bool m_stopped{false};
    bool m_stoppedImmediately{false};
    bool m_defaultPrevented{false};
    // Tells a fresh dispatch, which clears m_defaultPrevented, from one started by a listener with
    // the same object, which keeps it.
    int m_dispatchDepth{0}; // above 0 while some dispatchEvent is delivering this object
};

// Events that carry one text (errors, load results, invocations).
class TextEvent : public Event {
public:
    // Leaves cancelable at false, so preventDefault does nothing on these events.
    TextEvent(std::string type, std::string text, bool bubbles = false)
        : Event(std::move(type), bubbles), m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* ERROR = "error";

private:
    std::string m_text;
};

} // namespace rt
