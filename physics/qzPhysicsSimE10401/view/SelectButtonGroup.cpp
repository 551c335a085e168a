/*
 * Keeps at most one button selected: a click first moves the selection and then sends CHANGE from
 * the button, so a listener that reads currentButton already finds the new choice.
 */
#include "physics/qzPhysicsSimE10401/view/SelectButtonGroup.h"

namespace qzPhysicsSimE10401 {

void SelectButtonGroup::init(Members arr) {
    m_members = std::move(arr);
    for (const auto& member : m_members) {
        if (!member) continue;
        // A shared_ptr captured here would let the button's own listener keep the button alive.
        std::weak_ptr<qzPhysicsUI::SelectButton> weak = member;
        member->addEventListener(rt::MouseEvent::CLICK, m_listening, [this, weak](rt::Event&) {
            auto button = weak.lock();
            if (!button) return;
            setSelectedButton(button);
            button->dispatchEvent(rt::Event(rt::Event::CHANGE));
        });
    }
}

void SelectButtonGroup::setSelectedButton(const std::shared_ptr<qzPhysicsUI::SelectButton>& button) {
    if (button == currentButton) return;
    if (currentButton) currentButton->setSelect(false);
    if (button) button->setSelect(true);
    currentButton = button;
}

} // namespace qzPhysicsSimE10401
