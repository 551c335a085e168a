// A clip button whose labelled frames "over", "out" and "down" give its hover, leave and press
// looks, and which can be disabled (washed out, no input) and enabled again.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <memory>

namespace qzPhysicsSimP0401::lib {

class CustomButton : public rt::MovieClip {
public:
    // Button mode with the hand cursor, out of the tab order, one pointer target; holds its frame
    // (the library format has no frame scripts to stop it) and listens for hover, leave and press.
    void onConstructed() override;

    virtual void overEffect();
    virtual void outEffect();
    virtual void downEffect();

    // No input for the button and its children, then washed out.
    void disable();
    // Input again, then no filter and an identity colour transform.
    void enable();

    // Colourises the target with 0xEEEEEE at amount 1 over `seconds`; at 0 at once.
    static void dullColor(const std::shared_ptr<rt::DisplayObject>& target, double seconds = 0);
    // Removes every filter of the target and puts its colour transform back to the identity.
    static void reset(rt::DisplayObject& target);

    std::string className() const override { return "custombutton"; }

private:
    void onRollOver(rt::MouseEvent& e);
    void onRollOut(rt::MouseEvent& e);
    void onMouseDown(rt::MouseEvent& e);
};

} // namespace qzPhysicsSimP0401::lib
