// A vehicle button; see VehicleButton.h.
#include "physics/qzPhysicsSimE10404/view/VehicleButton.h"

#include "physics/qzPhysicsSimE10404/view/VehicleHost.h"

#include <utility>

namespace qzPhysicsSimE10404 {

// Shows a button's three looks and reports a click to its direct parent, if that is a VehicleHost.
// The listeners act as its state: a press drops over and out, a click drops click, and startup()
// restores them all when the host readies the buttons not chosen.
VehicleButton::VehicleButton(int number, std::string className)
    : m_number(number), m_className(std::move(className)) {}

void VehicleButton::onConstructed() {
    addFrameScript(1, [this] {
        stop();
        startup();
    });
}

void VehicleButton::startup() {
    addEventListener(rt::MouseEvent::MOUSE_OVER, this, &VehicleButton::onOver);
    addEventListener(rt::MouseEvent::MOUSE_OUT, this, &VehicleButton::onOut);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &VehicleButton::onDown);
    addEventListener(rt::MouseEvent::CLICK, this, &VehicleButton::onClick);
}

void VehicleButton::onOver(rt::MouseEvent&) { gotoAndStop(2); }

void VehicleButton::onOut(rt::MouseEvent&) { gotoAndStop(1); }

void VehicleButton::onDown(rt::MouseEvent&) {
    // Without this, the pointer leaving the button would put it back on frame 1 and lose the
    // pressed look.
    removeEventListener(rt::MouseEvent::MOUSE_OVER, this, &VehicleButton::onOver);
    removeEventListener(rt::MouseEvent::MOUSE_OUT, this, &VehicleButton::onOut);
    gotoAndStop(3);
}

void VehicleButton::onClick(rt::MouseEvent&) {
    removeEventListener(rt::MouseEvent::CLICK, this, &VehicleButton::onClick);
    auto* host = dynamic_cast<VehicleHost*>(parent());
    if (!host) return;
    host->setT(m_number);
    // btnreset must come before initcar, because it takes any vehicle off the road and would
    // remove the new one.
    host->btnreset(m_number);
    setButtonMode(false);
    host->initcar(m_number);
}

} // namespace qzPhysicsSimE10404
