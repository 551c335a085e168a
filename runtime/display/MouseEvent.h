// Pointer, keyboard and focus events of the display tree.
#pragma once

#include "runtime/core/Event.h"

#include <memory>

namespace rt {

// Only smart pointers to it appear below, so the full class is not needed here.
class DisplayObject;

class MouseEvent : public Event {
public:
    // The position comes after bubbles, so MouseEvent(CLICK, 10, 20) takes 10 as bubbles (true)
    // and 20 as stageX. Pass bubbles whenever a position is given.
    MouseEvent(std::string type, bool bubbles = true, double stageX = 0, double stageY = 0)
        : Event(std::move(type), bubbles, false), m_stageX(stageX), m_stageY(stageY) {}

    double stageX() const { return m_stageX; }
    double stageY() const { return m_stageY; }
    // Position in the target's own coordinates.
    double localX() const { return m_localX; }
    double localY() const { return m_localY; }
    // Local coordinates are not derived from the stage position: they stay 0, 0 until the sender
    // sets both here.
    void setLocal(double x, double y) {
        m_localX = x;
        m_localY = y;
    }
    // SimpleButton reads this on mouse over to choose between its down and over states.
    bool buttonDown() const { return m_buttonDown; }
    void setButtonDown(bool down) { m_buttonDown = down; }
    int delta() const { return m_delta; }
    void setDelta(int delta) { m_delta = delta; }
    // Locks a weak reference, so the result is null when no object was set or when it has since
    // been destroyed. Test it before use.
    std::shared_ptr<DisplayObject> relatedObject() const { return m_related.lock(); }
    void setRelatedObject(const std::shared_ptr<DisplayObject>& o) { m_related = o; }

    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

private:
    double m_stageX{0};
    double m_stageY{0};
    double m_localX{0};
    double m_localY{0};
    bool m_buttonDown{false};
    int m_delta{0};
    std::weak_ptr<DisplayObject> m_related;
};

// Key events always bubble, since the constructor leaves the caller no choice.
class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0)
        : Event(std::move(type), true, true), m_keyCode(keyCode), m_charCode(charCode) {}
    unsigned keyCode() const { return m_keyCode; }
    unsigned charCode() const { return m_charCode; }

    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

private:
    unsigned m_keyCode{0};
    unsigned m_charCode{0};
};

// Key codes the system uses by name.
namespace Keys {
// The last three codes lie far above the others (0x01000016 is 16777238), so a key code must not
// be narrowed to 8 or 16 bits.
constexpr unsigned BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, ESCAPE = 27, SPACE = 32, PAGE_UP = 33,
                   PAGE_DOWN = 34, END = 35, HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40,
                   DELETE = 46, BACK = 0x01000016, MENU = 0x01000012, SEARCH = 0x0100001F;
}

class FocusEvent : public Event {
public:
    explicit FocusEvent(std::string type) : Event(std::move(type), true, false) {}
    std::shared_ptr<DisplayObject> relatedObject() const { return m_related.lock(); }
    void setRelatedObject(const std::shared_ptr<DisplayObject>& o) { m_related = o; }

    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

private:
    // Weak, so an event that is kept around does not keep the other object alive.
    std::weak_ptr<DisplayObject> m_related;
};

} // namespace rt
