// The Newton's-cannon document; see NewtMtn.h.
#include "physics/qzPhysicsSimE10301/view/NewtMtn.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/Stage.h"

namespace qzPhysicsSimE10301 {

namespace {

// The stage rate while the document is between its add and the host's init().
constexpr double ADDED_FRAME_RATE = 24;
// Flies the cannon ball from frame ticks. construct() looks up the named parts, copes with absent
// ones and hooks the listeners. On each tick onEnterFrame1() first places the ball from m_orbit,
// then either steps the flight or, with m_go false, reads the speed and re-arms. The frame of
// fire_mc is shared state: 1 means ready and 2 means fired; fire() and init() switch it and the
// tick handler acts on it.
constexpr const char* START_TEXT = "2.5";

} // namespace

void NewtMtn::construct() {
    slider = rt::part<qzPhysicsUI::HScrollBar>(*this, "slider");
    speed_txt = rt::part<rt::TextField>(*this, "speed_txt");
    fire_mc = rt::part<rt::MovieClip>(*this, "fire_mc");
    ball_1 = rt::part(*this, "ball_1");
    closeAppButton = rt::part(*this, "closeAppButton");

    if (speed_txt) speed_txt->setText(START_TEXT);
    if (slider) {
        slider->init(SPEED_MIN, SPEED_MAX, SPEED_STEP);
        slider->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, this, &NewtMtn::onScroll);
    }
    // m_orbit still holds its start values, so the hidden ball waits at the launch point, about
    // (597, 196).
    placeBall();
    if (ball_1) ball_1->setVisible(false);
    addEventListener(rt::Event::ENTER_FRAME, this, &NewtMtn::onEnterFrame1);
    // The library format has no frame script to hold the button on its first frame.
    if (fire_mc) {
        fire_mc->gotoAndStop(1);
        fire_mc->addEventListener(rt::MouseEvent::MOUSE_UP, this, &NewtMtn::fire_UP);
    }
    if (closeAppButton) closeAppButton->addEventListener(rt::MouseEvent::MOUSE_UP, this, &NewtMtn::close_UP);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &NewtMtn::onAddedToStage);
}

void NewtMtn::init() {
    // With m_go false and the button on frame 1, the next tick resets m_orbit, so it is not reset
    // here.
    m_go = false;
    if (fire_mc) fire_mc->gotoAndStop(1);
    if (slider) qzPhysicsUI::UIController::enableDisplayObject(*slider, true);
    m_square->graphics().clear();
    if (ball_1) ball_1->setVisible(false);
    if (speed_txt) speed_txt->setText(START_TEXT);
    if (slider) slider->setValue(SPEED_MIN);
    // Before the first add there is no rate to put back.
    if (rt::Stage* s = stage(); s && m_sFrameRate > 0) s->setFrameRate(m_sFrameRate);
}

void NewtMtn::fire() {
    if (!fire_mc) return;
    if (fire_mc->currentFrame() == 1) {
        // Frame 2 is what lets the tick handler step the orbit; nothing moves until the next tick.
        fire_mc->gotoAndStop(2);
        if (slider) qzPhysicsUI::UIController::enableDisplayObject(*slider, false);
        m_lineStr = true;
        // The launch point is kept so that newCannonBallPosition() leaves no trail square there.
        if (ball_1) m_start = {ball_1->x(), ball_1->y()};
        addChild(m_square);
        if (ball_1) {
            // Added after the trail, the ball is drawn in front of it.
            addChild(ball_1);
            ball_1->setVisible(true);
        }
        return;
    }
    m_go = false;
    fire_mc->gotoAndStop(1);
    if (slider) qzPhysicsUI::UIController::enableDisplayObject(*slider, true);
    clearShot();
}

void NewtMtn::clearShot() {
    m_square->graphics().clear();
    if (ball_1) ball_1->setVisible(false);
}

void NewtMtn::placeBall() {
    if (!ball_1) return;
    const rt::Point p = ballPosition(m_orbit.theta, m_orbit.r);
    ball_1->setX(p.x);
    ball_1->setY(p.y);
}

void NewtMtn::readSpeed() {
    if (!speed_txt) return;
    auto s = settingFromText(speed_txt->text());
    if (!s) {
        rt::debug("Newton's cannon: " + s.error() + ", the launch speed stays " + rt::shortestDecimal(m_v0));
        return;
    }
    m_v0 = launchSpeed(*s);
}

void NewtMtn::newCannonBallPosition() {
    const StepOutcome outcome = orbitStep(m_orbit, m_v0);
    // The square goes where the ball stood at the start of this tick, before the step.
    if (m_lineStr && ball_1 && (ball_1->x() != m_start.x || ball_1->y() != m_start.y)) {
        auto& g = m_square->graphics();
        g.beginFill(TRAIL_COLOUR, 1);
        g.drawRect(ball_1->x(), ball_1->y(), squareSize, squareSize);
        g.endFill();
    }
    // Either stop leaves the button on frame 2, so the cannon is not re-armed until a second press
    // or init() brings back frame 1.
    if (outcome.hitEarth) m_go = false;
    if (outcome.wentAround) {
        m_go = false;
        m_lineStr = false;
    }
}

void NewtMtn::onEnterFrame1(rt::Event&) {
    placeBall();
    if (m_go) {
        // The speed follows the text until the first step has run; m_fiered then holds it fixed
        // for the rest of the flight.
        if (!m_fiered) readSpeed();
        if (fire_mc && fire_mc->currentFrame() == 2) {
            newCannonBallPosition();
            m_fiered = true;
        }
        return;
    }
    readSpeed();
    if (fire_mc && fire_mc->currentFrame() == 1) {
        // placeBall() has already run in this tick, so the ball returns to the launch point on the
        // next one.
        m_orbit = {};
        m_go = true;
        m_fiered = false;
    }
}

void NewtMtn::onScroll(rt::Event&) {
    // Only the text changes here; the tick handler turns it into m_v0 through readSpeed().
    if (slider && speed_txt) speed_txt->setText(rt::shortestDecimal(slider->value()));
}

void NewtMtn::fire_UP(rt::MouseEvent&) { fire(); }

void NewtMtn::close_UP(rt::MouseEvent&) { closeWindow(); }

void NewtMtn::onAddedToStage(rt::Event& e) {
    // An add reported for another object could find the rate already lowered, and init() would
    // then put back the wrong one.
    if (e.target() != this) return;
    if (rt::Stage* s = stage()) {
        m_sFrameRate = s->frameRate();
        s->setFrameRate(ADDED_FRAME_RATE);
    }
}

} // namespace qzPhysicsSimE10301
