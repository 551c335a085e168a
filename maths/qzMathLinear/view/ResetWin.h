// Asked by the reset button when the settings differ from the starting ones ("lib_resetWin"): yes
// hands the settings taken when it opened to the current scene's saveSetting and resets, no only
// resets, cancel changes nothing; each then closes.
#pragma once

#include "maths/qzMath/BaseWin.h"
#include "maths/qzMathLinear/view/Settings.h"

namespace qzMathLinear {

class ResetWin : public qzMath::BaseWin {
public:
    explicit ResetWin(LinearSettings settings) : BaseWin("lib_resetWin"), m_settings(std::move(settings)) {}
    std::string className() const override { return "ResetWin"; }

protected:
    void construct() override;

private:
    LinearSettings m_settings;
};

} // namespace qzMathLinear
