// A button made of state objects (up, over, down, hit) that shows the state matching the pointer by
// itself. It is one pointer target: its children take no input, and the hit state decides where it
// can be hit.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"

namespace rt {

class SimpleButton : public DisplayObjectContainer {
public:
    enum class State { Up, Over, Down };

    SimpleButton();
    // A missing over state shows up, a missing down state shows over, a missing hit state uses up.
    static std::shared_ptr<SimpleButton> make(std::shared_ptr<DisplayObject> up,
                                              std::shared_ptr<DisplayObject> over,
                                              std::shared_ptr<DisplayObject> down,
                                              std::shared_ptr<DisplayObject> hit);

    const std::shared_ptr<DisplayObject>& upState() const { return m_up; }
    const std::shared_ptr<DisplayObject>& overState() const { return m_over; }
    const std::shared_ptr<DisplayObject>& downState() const { return m_down; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return m_hit; }
    void setUpState(std::shared_ptr<DisplayObject> state);
    void setOverState(std::shared_ptr<DisplayObject> state);
    void setDownState(std::shared_ptr<DisplayObject> state);
    void setHitTestState(std::shared_ptr<DisplayObject> state) { m_hit = std::move(state); }

    State state() const { return m_state; }
    // The object shown for the current state.
    std::shared_ptr<DisplayObject> shownState() const;

    bool hitContent(Point local) const override;
    std::string className() const override { return "SimpleButton"; }

private:
    std::shared_ptr<DisplayObject> stateObject(State s) const;
    void show(State s);
    void onOver(MouseEvent& e);
    void onOut(MouseEvent& e);
    void onDown(MouseEvent& e);
    void onUp(MouseEvent& e);

    std::shared_ptr<DisplayObject> m_up;
    std::shared_ptr<DisplayObject> m_over;
    std::shared_ptr<DisplayObject> m_down;
    std::shared_ptr<DisplayObject> m_hit;
    State m_state{State::Up};
    bool m_pressed{false};
};

} // namespace rt
