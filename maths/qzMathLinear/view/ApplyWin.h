// The dialog that asks before the derived constraints replace rows 3 to 5 ("lib_applyWin"): yes
// applies them on the menu and closes, no only closes.
#pragma once

#include "maths/qzMath/BaseWin.h"

namespace qzMathLinear {

class Menu;

class ApplyWin : public qzMath::BaseWin {
public:
    explicit ApplyWin(std::weak_ptr<Menu> menu) : BaseWin("lib_applyWin"), m_menu(std::move(menu)) {}
    std::string className() const override { return "ApplyWin"; }

protected:
    void construct() override;

private:
    std::weak_ptr<Menu> m_menu;
};

} // namespace qzMathLinear
