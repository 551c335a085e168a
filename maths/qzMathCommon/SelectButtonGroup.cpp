/*
 * Keeps one current button among several: clicks and valid index writes both end in select(),
 * which unselects the old button before selecting the new one. Index -1 clears the choice without
 * going through select().
 */
#include "maths/qzMathCommon/SelectButtonGroup.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"

namespace qzMathCommon {

SelectButtonGroup::SelectButtonGroup(std::vector<std::shared_ptr<SelectButton>> buttons)
    : m_buttons(std::move(buttons)) {
    for (std::size_t position = 0; position < m_buttons.size(); ++position) {
        SelectButton& button = *m_buttons[position];
        button.index = static_cast<int>(position);
        button.addEventListener(rt::MouseEvent::CLICK, *this,
                                [this, &button](rt::Event&) { select(button); });
    }
}

void SelectButtonGroup::select(SelectButton& button) {
    // With isSelectClick a repeated click toggles the button, yet it stays the group's current
    // one, so selectedIndex is kept and a further click selects it again.
    if (&button == m_selectedButton) {
        button.setSelect(button.isSelectClick ? !button.isSelected : true);
        return;
    }
    if (m_selectedButton) m_selectedButton->setSelect(false);
    // Both records are updated before setSelect(true), so a SELECT listener already finds the new
    // selectedIndex.
    m_selectedButton = &button;
    selectedIndex = button.index;
    button.setSelect(true);
}

void SelectButtonGroup::setSelectedIndex(int position) {
    if (position == -1) {
        if (m_selectedButton) m_selectedButton->setSelect(false);
        m_selectedButton = nullptr;
        selectedIndex = -1;
        return;
    }
    if (position < 0 || position >= static_cast<int>(m_buttons.size())) {
        rt::debug("SelectButtonGroup: no button at " + std::to_string(position) + " of " +
                  std::to_string(m_buttons.size()));
        return;
    }
    select(*m_buttons[static_cast<std::size_t>(position)]);
}

} // namespace qzMathCommon
