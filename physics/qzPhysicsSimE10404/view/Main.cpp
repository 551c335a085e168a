// The Doppler-of-sound document; see Main.h.
#include "physics/qzPhysicsSimE10404/view/Main.h"

#include "physics/qzPhysicsSimE10404/model/DriveBy.h"
#include "physics/qzPhysicsSimE10404/model/Vehicles.h"
#include "physics/qzPhysicsSimE10404/view/VehicleButton.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"

namespace qzPhysicsSimE10404 {

// Runs a cycle of choosing, driving and clearing. A click on a vehicle button calls setT, btnreset
// and initcar here, which leaves a vehicle waiting and the dial and slider usable. doPlay then
// creates the siren player and the timer, and each tick's doadjust advances myprogress, from which
// the vehicle's x, the rate and the volume follow. Passing the end, a reset or another choice
// stops both and clears the road. Named parts may be null and are checked before use.
void Main::construct() {
    newslider = rt::part<qzPhysicsUI::HScrollBar>(*this, "newslider");
    buttons = {rt::part<VehicleButton>(*this, "ambulancebtn"), rt::part<VehicleButton>(*this, "firebtn"),
               rt::part<VehicleButton>(*this, "policebtn")};
    dialButton = rt::part(*this, "dialButton");
    resetButton = rt::part(*this, "resetButton");
    closeAppButton = rt::part(*this, "closeAppButton");
    panelmask = rt::part(*this, "panelmask");

    if (newslider) {
        newslider->init(SPEED_MIN, SPEED_MAX, SPEED_STEP);
        newslider->setValue(SPEED_START);
    }
    t = AMBULANCE;
    myspeed = SPEED_START;
    myprogress = 0;
    carpanel = std::make_shared<rt::Sprite>();
    // No button has number 0, so this readies all three and leaves the dial and slider disabled
    // until a vehicle is chosen.
    btnreset(0);
    addChild(carpanel);
    if (panelmask) carpanel->setMask(panelmask);
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onClick);
}

void Main::enable(const std::shared_ptr<rt::DisplayObject>& object, bool able) {
    if (object) qzPhysicsUI::UIController::enableDisplayObject(*object, able);
}

void Main::showDial(bool shown) {
    if (dialButton) dialButton->setVisible(shown);
    if (resetButton) resetButton->setVisible(!shown);
}

// Both objects are stopped but kept: doadjust comes here through btnreset from the timer's own
// event, and destroying the timer then would pull it from under the running call.
void Main::stopDriveBy() {
    if (m) m->stop();
    if (tm) tm->stop();
}

void Main::removeCar() {
    if (car && car->parent()) car->parent()->removeChild(car);
    car.reset();
}

// n is the button just chosen, which keeps its pressed look, or 0 for none. Whatever was running
// ends in either case.
void Main::btnreset(int n) {
    for (const auto& button : buttons)
        if (button && button->number() != n) {
            button->gotoAndStop(1);
            button->setButtonMode(true);
            // Listens again for the events the button dropped when it was pressed and clicked.
            button->startup();
        }
    showDial(true);
    enable(dialButton, true);
    stopDriveBy();
    removeCar();
    if (n == 0) {
        enable(dialButton, false);
        enable(newslider, false);
    } else {
        enable(newslider, true);
    }
}

void Main::initcar(int n) {
    removeCar();
    car = qzPhysicsUI::ClassManager::createClsObject<rt::MovieClip>(vehicleSymbol(n));
    enable(newslider, true);
    // A missing clip does not block the drive-by: doPlay and doadjust skip the vehicle and the
    // siren still runs.
    if (!car) {
        rt::debug("Doppler of sound: no vehicle \"" + vehicleSymbol(n) + "\" in the library");
        return;
    }
    car->setX(0);
    car->setY(ROAD_Y);
    car->gotoAndStop(WAITING_FRAME);
    carpanel->addChild(car);
}

double Main::getrate() const { return rateAt(myprogress, myspeed); }

double Main::getvolume() const { return volumeAt(myprogress); }

void Main::doPlay() {
    enable(newslider, false);
    // Progress and speed are set first, because the player's starting rate and volume and the
    // timer's period are computed from them.
    myprogress = 0;
    myspeed = newslider ? newslider->value() : SPEED_START;
    // Assigning destroys any earlier player, whose destructor stops its stream.
    m = std::make_unique<components::VarispeedSound>(sirenSound(t, m_chinese), true, getrate(), getvolume());
    m->play();
    if (car) car->gotoAndPlay(1);
    tm = std::make_unique<rt::Timer>(tickPeriodMs(myspeed));
    tm->addEventListener(rt::TimerEvent::TIMER, this, &Main::doadjust);
    tm->start();
    showDial(false);
}

void Main::doadjust(rt::Event&) {
    myprogress += PROGRESS_STEP;
    if (car) car->setX(X_PER_PROGRESS * myprogress);
    // At 0.3 a tick the run takes about 350 ticks; at speed 5 the period is 300 / 9 = 33.3 ms, so
    // it lasts some 11.7 s.
    if (myprogress > END_PROGRESS) {
        if (tm) tm->stop();
        if (m) m->stop();
        showDial(true);
        enable(newslider, true);
        if (car) {
            removeCar();
            btnreset(0);
            // btnreset(0) has just disabled the slider, so it is enabled again after that call;
            // the dial stays disabled until the next choice.
            enable(newslider, true);
        }
    }
    if (m) {
        m->setRate(getrate());
        m->setVolume(getvolume());
    }
}

void Main::doReset() {
    showDial(true);
    stopDriveBy();
    removeCar();
    enable(newslider, true);
    btnreset(0);
}

void Main::init() {
    if (newslider) newslider->setValue(SPEED_START);
    doReset();
}

void Main::onClick(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    // Parts are matched by identity. clicked is not null here, so a part that is missing can never
    // match.
    if (clicked == closeAppButton.get())
        closeWindow();
    else if (clicked == dialButton.get())
        doPlay();
    else if (clicked == resetButton.get())
        doReset();
}

} // namespace qzPhysicsSimE10404
