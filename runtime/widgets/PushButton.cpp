/*
 * Maps pointer events to labelled frames: each handler picks a state, and show() finds its frame,
 * goes there and writes the caption again. m_enabled blocks the handlers, and m_pressed remembers
 * a press that began on the button.
 */
#include "runtime/widgets/PushButton.h"

namespace rt {

PushButton::PushButton() {
    stop();
    setMouseChildren(false);
    setButtonMode(true);
    // Registered first, so at the target it runs before anyone else's click listener.
    addEventListener(MouseEvent::CLICK, this, &PushButton::onClick, Phase::Bubble, 1000);
    addEventListener(MouseEvent::MOUSE_OVER, this, &PushButton::onOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &PushButton::onOut);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &PushButton::onDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &PushButton::onUp);
}

void PushButton::onConstructed() {
    stop();
    show(m_enabled ? "up" : "disabled");
}

void PushButton::setLabel(std::string label) {
    m_label = std::move(label);
    writeLabel();
}

void PushButton::setTextWriter(TextWriter writer) {
    m_writer = std::move(writer);
    if (!m_label.empty()) writeLabel();
}

void PushButton::writeLabel() {
    if (!m_writer) return;
    if (auto field = getChildByName("label")) m_writer(*field, m_label);
}

void PushButton::setEnabled(bool on) {
    m_enabled = on;
    // Forgets a press in progress, so that it can't show "down" once the button is enabled again.
    m_pressed = false;
    setMouseEnabled(on);
    show(on ? "up" : "disabled");
}

void PushButton::show(const char* state) {
    int frame = frameOfLabel(state);
    // Frame 0 means that the label is missing. Only "disabled" has a substitute; for other states
    // the current frame stays.
    if (frame == 0 && std::string_view(state) == "disabled") frame = frameOfLabel("up");
    if (frame != 0) gotoAndStop(frame);
    // A frame change may rebuild the caption's field.
    writeLabel();
}

void PushButton::onOver(MouseEvent& e) {
    // A release outside the button leaves m_pressed set, so the event must also say that the
    // button is still held.
    if (m_enabled) show(m_pressed && e.buttonDown() ? "down" : "over");
}

void PushButton::onOut(MouseEvent&) {
    if (m_enabled) show("up");
}

void PushButton::onDown(MouseEvent&) {
    if (!m_enabled) return;
    m_pressed = true;
    show("down");
}

void PushButton::onUp(MouseEvent&) {
    if (!m_enabled) return;
    m_pressed = false;
    show("over");
}

void PushButton::onClick(MouseEvent& e) {
    // Stopping at once also keeps the click from the remaining listeners on this same button.
    if (!m_enabled) e.stopImmediatePropagation();
}

} // namespace rt
