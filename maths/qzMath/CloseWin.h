// The close confirmation ("lib_closeWin"): yes closes the dialog and then, when the display parent
// of G's root is the host, calls doback() on it; no only closes.
#pragma once

#include "maths/qzMath/BaseWin.h"

namespace qzMath {

class CloseWin : public BaseWin {
public:
    CloseWin() : BaseWin("lib_closeWin", true) {}
    std::string className() const override { return "CloseWin"; }

protected:
    void construct() override;

private:
    void yes();
    void no() { close(); }
};

} // namespace qzMath
