/*
 * Shows one state object at a time as the button's only child, chosen by the pointer handlers.
 * Handlers and setters all go through show, which resolves missing states by stateObject and swaps
 * the child. The hit state is never added as a child by this code; it only answers hitContent.
 */
#include "runtime/display/SimpleButton.h"

namespace rt {

SimpleButton::SimpleButton() {
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_OVER, this, &SimpleButton::onOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &SimpleButton::onOut);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &SimpleButton::onDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &SimpleButton::onUp);
}

std::shared_ptr<SimpleButton> SimpleButton::make(std::shared_ptr<DisplayObject> up,
                                                 std::shared_ptr<DisplayObject> over,
                                                 std::shared_ptr<DisplayObject> down,
                                                 std::shared_ptr<DisplayObject> hit) {
    auto button = std::make_shared<SimpleButton>();
    button->m_over = std::move(over);
    button->m_down = std::move(down);
    button->m_hit = std::move(hit);
    // Goes last, through the setter, so show runs once with every state in place.
    button->setUpState(std::move(up));
    return button;
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> state) {
    m_up = std::move(state);
    // Shown again whatever the state, because up may be standing in for a missing over or down.
    show(m_state);
}

void SimpleButton::setOverState(std::shared_ptr<DisplayObject> state) {
    m_over = std::move(state);
    show(m_state);
}

void SimpleButton::setDownState(std::shared_ptr<DisplayObject> state) {
    m_down = std::move(state);
    show(m_state);
}

std::shared_ptr<DisplayObject> SimpleButton::stateObject(State s) const {
    switch (s) {
    case State::Down:
        if (m_down) return m_down;
        [[fallthrough]];
    case State::Over:
        if (m_over) return m_over;
        [[fallthrough]];
    case State::Up:
        return m_up;
    }
    return m_up;
}

std::shared_ptr<DisplayObject> SimpleButton::shownState() const {
    return numChildren() ? getChildAt(0) : nullptr;
}

void SimpleButton::show(State s) {
    m_state = s;
    auto wanted = stateObject(s);
    auto shown = shownState();
    // An object that serves two states stays in place instead of being removed and added again.
    if (wanted == shown && numChildren() <= 1) return;
    removeChildren();
    if (wanted) addChild(wanted);
}

bool SimpleButton::hitContent(Point local) const {
    auto hit = m_hit ? m_hit : m_up;
    if (!hit) return false;
    // The point is in button space, so the hit object's own placement is undone first: with the
    // object moved to x 10, 15 becomes 5.
    return hit->hitContent(hit->matrix().inverted().transform(local));
}

// m_pressed survives leaving the button, so dragging back in shows down again. The buttonDown test
// covers a release that happened outside and never reached onUp.
void SimpleButton::onOver(MouseEvent& e) { show(e.buttonDown() && m_pressed ? State::Down : State::Over); }

void SimpleButton::onOut(MouseEvent&) { show(State::Up); }

void SimpleButton::onDown(MouseEvent&) {
    m_pressed = true;
    show(State::Down);
}

void SimpleButton::onUp(MouseEvent&) {
    m_pressed = false;
    show(State::Over);
}

} // namespace rt
