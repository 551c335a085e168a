// The wave-front Doppler document; see Main.h.
#include "physics/qzPhysicsSimE10403/view/Main.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "runtime/assets/Part.h"

namespace qzPhysicsSimE10403 {

namespace {

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

} // namespace

void Main::construct() {
    start_btn = rt::part(*this, "start_btn");
    stop_btn = rt::part(*this, "stop_btn");
    reset_btn = rt::part(*this, "reset_btn");
    closeAppButton = rt::part(*this, "closeAppButton");
    speedSlider = rt::part<qzPhysicsUI::HScrollBar>(*this, "speedSlider");
    contentRander_mc = rt::part<ContentRander>(*this, "contentRander_mc");
    if (speedSlider) {
        speedSlider->init(SLIDER_MIN, SLIDER_MAX, SLIDER_STEP);
        speedSlider->setValue(0);
    }
    if (start_btn) start_btn->addEventListener(rt::MouseEvent::CLICK, this, &Main::onStart);
    if (stop_btn) stop_btn->addEventListener(rt::MouseEvent::CLICK, this, &Main::onStop);
    if (reset_btn) reset_btn->addEventListener(rt::MouseEvent::CLICK, this, &Main::onReset);
    if (closeAppButton) closeAppButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onClose);
    // The document begins at rest, so Start shows and Stop stays hidden until start swaps them.
    setShown(stop_btn, false);
}

// resetAll leaves the strips wherever they had scrolled, so they are put back here; the Reset
// button alone does not move them.
void Main::init() {
    resetAll();
    if (contentRander_mc) {
        if (const auto& strip = contentRander_mc->street1()) strip->setX(0);
        if (const auto& strip = contentRander_mc->street2()) strip->setX(STREET2_START);
    }
}

void Main::start() {
    // The slider runs from -10 to 10, and speedSetting wants [-1, 1]: a slider at 5 gives 0.5.
    if (contentRander_mc && speedSlider) contentRander_mc->setSpeedPercent(speedSlider->value() / 10);
    setShown(start_btn, false);
    setShown(stop_btn, true);
    m_running = true;
    // The slider is followed only while running. Moved at rest, it changes nothing until the next
    // start reads its value.
    if (speedSlider)
        speedSlider->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, this, &Main::followSlider);
}

// The slider keeps its value, so another start takes up the same speed. Fronts go on being sent
// out, now evenly spaced around a resting source.
void Main::stop() {
    if (contentRander_mc) contentRander_mc->setSpeedPercent(0);
    setShown(start_btn, true);
    setShown(stop_btn, false);
    m_running = false;
    if (speedSlider)
        speedSlider->removeEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, this, &Main::followSlider);
}

// The slider goes to 0 while followSlider may still be attached, which does no harm: stop then
// sets the speed to 0 and detaches it. The scene's reset comes last and clears the fronts.
void Main::resetAll() {
    if (speedSlider) speedSlider->setValue(0);
    stop();
    if (contentRander_mc) contentRander_mc->reset();
}

void Main::followSlider(rt::Event&) {
    if (contentRander_mc && speedSlider) contentRander_mc->setSpeedPercent(speedSlider->value() / 10);
}

void Main::onStart(rt::MouseEvent&) { start(); }
void Main::onStop(rt::MouseEvent&) { stop(); }
void Main::onReset(rt::MouseEvent&) { resetAll(); }
void Main::onClose(rt::MouseEvent&) { closeWindow(); }

} // namespace qzPhysicsSimE10403
