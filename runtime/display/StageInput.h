// Turns raw pointer and key input in stage coordinates into the display tree's events: hit testing,
// mouse/roll/click/wheel events, keyboard events to the focus, focus moves, drag updates and the cursor.
#pragma once

#include "runtime/core/Point.h"

#include <memory>
#include <vector>

namespace rt {

class DisplayObject;
class InteractiveObject;
class Stage;

class StageInput {
public:
    explicit StageInput(std::shared_ptr<Stage> stage);

    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void wheel(double x, double y, int delta);
    void keyDown(unsigned keyCode, unsigned charCode = 0);
    void keyUp(unsigned keyCode, unsigned charCode = 0);

    // The object that input at a stage point goes to: the stage when nothing else takes it.
    std::shared_ptr<InteractiveObject> hitTarget(double x, double y) const;
    // The object the pointer is over (null over nothing but the stage).
    std::shared_ptr<InteractiveObject> hovered() const { return m_over.lock(); }
    bool buttonDown() const { return m_buttonDown; }

    // A second click on the same object within this time is a double click.
    static constexpr double DOUBLE_CLICK_MS = 500;

private:
    // Moves the pointer to p (and the dragged object with it), updates the hover and returns the target
    // there.
    std::shared_ptr<InteractiveObject> pointerAt(Point p);
    void sendMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, Point p, int delta = 0,
                   const std::shared_ptr<DisplayObject>& related = nullptr);
    void updateHover(Point p, const std::shared_ptr<InteractiveObject>& target);
    void updateCursor(const std::shared_ptr<InteractiveObject>& target);
    void focusOnPress(const std::shared_ptr<InteractiveObject>& target);
    void moveFocusByTab(bool backwards);
    std::shared_ptr<InteractiveObject> keyTarget() const;

    std::shared_ptr<Stage> m_stage;
    std::weak_ptr<InteractiveObject> m_over;
    std::weak_ptr<InteractiveObject> m_pressed;
    std::weak_ptr<InteractiveObject> m_lastClick;
    double m_lastClickTime{0};
    bool m_buttonDown{false};
    bool m_shiftDown{false};
};

} // namespace rt
