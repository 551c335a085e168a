// The tool's help page ("lib_helpWin"); its close button closes it.
#pragma once

#include "maths/qzMath/BaseWin.h"

namespace qzMathLinear {

class HelpWin : public qzMath::BaseWin {
public:
    HelpWin() : BaseWin("lib_helpWin") {}
    std::string className() const override { return "HelpWin"; }

protected:
    void construct() override;
};

} // namespace qzMathLinear
