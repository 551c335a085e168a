// A two-state clip button with the frames "select" and "unselect", driven by a SelectButtonGroup.
// It sends SelectButtonEvent::SELECT when it has just become selected, or at every setSelect when
// isSelectClick is set.
#pragma once

#include "runtime/display/MovieClip.h"

#include <string>

namespace qzMathCommon {

class SelectButton : public rt::MovieClip {
public:
    // The one pointer target, with the hand cursor, unselected. The name space runs it once the
    // frames exist; a button built by hand calls it.
    void onConstructed() override;

    void setSelect(bool selected);

    std::string className() const override { return "qzMathCommon.SelectButton"; }

    // The position in its group, set by the group.
    int index{0};
    bool isSelected{false};
    // A click on the selected button unselects it, and every setSelect notifies.
    bool isSelectClick{false};
};

} // namespace qzMathCommon
