// The dialog that asks for at least four values in each column in use ("lib_requireWin"): ok closes it.
#pragma once

#include "maths/qzMath/BaseWin.h"

namespace dispersion {

class RequireWin : public qzMath::BaseWin {
public:
    RequireWin() : BaseWin("lib_requireWin", true) {}
    std::string className() const override { return "RequireWin"; }

protected:
    void construct() override;
};

} // namespace dispersion
