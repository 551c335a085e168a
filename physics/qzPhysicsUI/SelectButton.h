// A two-state clip button ("selected", "unselected", and "over" with the roll-over look). It shows
// its state but never changes it itself: the owner hears the click and calls setSelect.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

namespace qzPhysicsUI {

class SelectButton : public rt::MovieClip {
public:
    // Makes the button the one pointer target, unselects it and watches roll over and out.
    // The name space runs it once the frames exist; code that builds a button by hand calls it.
    void onConstructed() override;

    // Shows the state's frame; the hand cursor goes off when selected and comes on when not,
    // if the button takes the pointer. Sends nothing.
    void setSelect(bool v);
    void setMouseEffect(bool b) { isMouseEffect = b; }
    // Whether the button takes the pointer, and the hand cursor with it.
    void setIsLock(bool value);

    std::string className() const override { return "SelectButton"; }

    bool isSelected{false};
    bool isMouseEffect{false};
    unsigned index{0};

private:
    void onRollOver(rt::MouseEvent& e);
    void onRollOut(rt::MouseEvent& e);
};

} // namespace qzPhysicsUI
