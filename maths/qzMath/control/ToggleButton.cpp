// The highlight toggle; see ToggleButton.h.
#include "maths/qzMath/control/ToggleButton.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/MouseEvent.h"

namespace qzMath::control {

ToggleButton::ToggleButton(std::shared_ptr<rt::DisplayObject> button,
                           std::shared_ptr<rt::DisplayObject> highlight, bool selected)
    : m_button(std::move(button)), m_bg(std::move(highlight)) {
    m_bg->setVisible(selected);
    m_button->addEventListener(rt::MouseEvent::CLICK, this, &ToggleButton::onClick);
}

// There is no separate flag: any code that shows or hides the highlight also changes the selected
// state, without an event.
bool ToggleButton::selected() const { return m_bg->visible(); }

void ToggleButton::setSelected(bool on) { m_bg->setVisible(on); }

void ToggleButton::onClick(rt::MouseEvent&) {
    // Flipped before CHANGE goes out, so a listener calling selected() gets the new state.
    m_bg->setVisible(!m_bg->visible());
    dispatchEvent(rt::Event(rt::Event::CHANGE));
}

} // namespace qzMath::control
