// Keeps one of several select buttons chosen: a click on a button chooses it and turns the
// previous one off. The group itself sends nothing; the buttons notify.
#pragma once

#include "maths/qzMathCommon/SelectButton.h"
#include "runtime/core/ListenerOwner.h"

#include <memory>
#include <vector>

namespace qzMathCommon {

class SelectButtonGroup : public rt::ListenerOwner {
public:
    // Listens for each button's clicks and numbers the buttons in order.
    explicit SelectButtonGroup(std::vector<std::shared_ptr<SelectButton>> buttons);
    SelectButtonGroup(const SelectButtonGroup&) = delete;
    SelectButtonGroup& operator=(const SelectButtonGroup&) = delete;

    // The chosen button again: set once more, or flipped when it has isSelectClick. Another
    // button: the chosen one turns off and this one is chosen.
    void select(SelectButton& button);
    // -1 clears the choice; a position in the group acts as a click on that button; any other
    // position changes nothing.
    void setSelectedIndex(int position);

    // 0 before any choice, -1 once cleared.
    int selectedIndex{0};

private:
    std::vector<std::shared_ptr<SelectButton>> m_buttons;
    SelectButton* m_selectedButton{nullptr};
};

} // namespace qzMathCommon
