/*
 * Turns pointer events into jumps between labelled frames. The listeners are registered once and
 * call virtual effect methods, so a subclass changes the reaction by overriding those and not by
 * adding listeners. disable() and enable() work as a pair on input and colour, and neither touches
 * the current frame.
 */
#include "CustomButton.h"

#include "runtime/tween/Tween.h"

namespace qzPhysicsSimP0401::lib {

namespace {
constexpr unsigned DULL_COLOR = 0xEEEEEE;
} // namespace

void CustomButton::onConstructed() {
    stop();
    setButtonMode(true);
    setUseHandCursor(true);
    setTabEnabled(false);
    setMouseChildren(false);
    addEventListener(rt::MouseEvent::ROLL_OVER, this, &CustomButton::onRollOver);
    addEventListener(rt::MouseEvent::ROLL_OUT, this, &CustomButton::onRollOut);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &CustomButton::onMouseDown);
}

void CustomButton::overEffect() { gotoAndStop("over"); }
void CustomButton::outEffect() { gotoAndStop("out"); }
void CustomButton::downEffect() { gotoAndStop("down"); }

void CustomButton::disable() {
    setButtonMode(false);
    setUseHandCursor(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    dullColor(self());
}

void CustomButton::enable() {
    setButtonMode(true);
    setUseHandCursor(true);
    setMouseEnabled(true);
    // Differs from the setup in onConstructed(), which turns mouse children off. A caller that
    // wants one pointer target must turn them off again afterwards, as Reactor does.
    setMouseChildren(true);
    reset(*this);
}

void CustomButton::dullColor(const std::shared_ptr<rt::DisplayObject>& target, double seconds) {
    if (!target) return;
    rt::Tween::to(target, seconds, rt::TweenVars{}.colorMatrix(rt::ColorMatrixTo::colorize(DULL_COLOR, 1)));
}

void CustomButton::reset(rt::DisplayObject& target) {
    target.setFilters({});
    target.setColorTransform({});
}

void CustomButton::onRollOver(rt::MouseEvent&) { overEffect(); }
void CustomButton::onRollOut(rt::MouseEvent&) { outEffect(); }
void CustomButton::onMouseDown(rt::MouseEvent&) { downEffect(); }

} // namespace qzPhysicsSimP0401::lib
