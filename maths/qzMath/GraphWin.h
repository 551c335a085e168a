// The copy confirmation ("lib_graph"), opened once a picture of the chart is on the clipboard:
// ok closes it.
#pragma once

#include "maths/qzMath/BaseWin.h"

namespace qzMath {

class GraphWin : public BaseWin {
public:
    GraphWin() : BaseWin("lib_graph", true) {}
    std::string className() const override { return "GraphWin"; }

protected:
    void construct() override;

private:
    void ok() { close(); }
};

} // namespace qzMath
