// A one-of-many choice over select buttons: a click chooses its member and then the member sends a
// change notification that does not bubble (an owner hears it in the capture phase), even when it
// was chosen already.
#pragma once

#include "physics/qzPhysicsUI/SelectButton.h"

#include <memory>
#include <vector>

namespace qzPhysicsSimE10401 {

class SelectButtonGroup {
public:
    using Members = std::vector<std::shared_ptr<qzPhysicsUI::SelectButton>>;

    explicit SelectButtonGroup(Members arr) { init(std::move(arr)); }
    SelectButtonGroup(const SelectButtonGroup&) = delete;
    SelectButtonGroup& operator=(const SelectButtonGroup&) = delete;

    // Takes the members and listens to their clicks; chooses none.
    void init(Members arr);
    // Unselects the current member and selects this one, unless it is current; sends nothing.
    void setSelectedButton(const std::shared_ptr<qzPhysicsUI::SelectButton>& button);

    std::shared_ptr<qzPhysicsUI::SelectButton> currentButton;

private:
    void onClick(rt::MouseEvent& e);

    Members m_members;
    rt::ListenerOwner m_listening;
};

} // namespace qzPhysicsSimE10401
