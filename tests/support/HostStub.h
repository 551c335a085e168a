// The shelf's side of the content contract for module tests, and a click at an object's centre.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"

namespace rt::test {

// doback() takes the module off and counts.
class TestHost : public rt::Sprite, public rt::ContentHost {
public:
    void doback() override {
        ++backs;
        removeChildren();
    }
    void gojump() override {}
    void goprev() override {}
    void gonext() override {}
    int backs{0};
};

// Moves to the centre of the object's bounds in the stage's space and presses and releases there.
inline void clickCentre(rt::StageInput& input, rt::DisplayObject& stage, const rt::DisplayObject& o) {
    rt::Rectangle r = o.getBounds(&stage);
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    input.move(x, y);
    input.press(x, y);
    input.release(x, y);
}

} // namespace rt::test
