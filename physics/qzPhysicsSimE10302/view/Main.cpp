// The escape-velocity document; see Main.h.
#include "physics/qzPhysicsSimE10302/view/Main.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/LibraryFonts.h"

#include <utility>

namespace qzPhysicsSimE10302 {

namespace {

// The stage rate while the document is between its add and the host's init().
constexpr double ADDED_FRAME_RATE = 24;
// Lets the user pick a body, set a speed and launch a rocket that escapes or falls back. A pick
// goes through doSelection(); a press of dialbtn starts fly() or puts the rocket back. During a
// flight a timer calls one phase handler a tick, which advances m_flight by the arithmetic of
// Launch.h and hands the returned effects to apply() for the screen. fly() locks the pickers and
// the speed controls, and the effects or reset() unlock them. Code that grounds the rocket must
// call detachPhases() first, or a later tick moves it again.
constexpr double SLIDER_MIN = 1, SLIDER_MAX = 60, SLIDER_STEP = 0.1;

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

// Passes each index to f as a type, integral_constant 0 to 6, because listenPicker() needs its K
// at compile time.
template <class F, std::size_t... K> void forEachBody(F&& f, std::index_sequence<K...>) {
    (f(std::integral_constant<int, static_cast<int>(K)>{}), ...);
}

template <class F> void forEachBody(F&& f) {
    forEachBody(std::forward<F>(f), std::make_index_sequence<BODY_COUNT>{});
}

} // namespace

void Main::findParts() {
    // Tells reset() that the lookup is done, so it does not repeat it.
    m_partsFound = true;
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        const std::string stem = BODIES[k].picker;
        bodies[k].picker = rt::part<rt::Sprite>(*this, stem);
        bodies[k].over = rt::part(*this, stem + "_over");
        bodies[k].display = rt::part(*this, stem + "_display");
        // Labels count from 1, so mercury at index 0 owns celestialtext1.
        bodies[k].label = rt::part<rt::TextField>(*this, "celestialtext" + std::to_string(k + 1));
    }
    mass = rt::part<rt::TextField>(*this, "mass");
    radius = rt::part<rt::TextField>(*this, "radius");
    degree = rt::part<rt::TextField>(*this, "degree");
    slider = rt::part<qzPhysicsUI::HScrollBar>(*this, "slider");
    addButton = rt::part(*this, "addButton");
    desButton = rt::part(*this, "desButton");
    dialbtn = rt::part<rt::MovieClip>(*this, "dialbtn");
    rocket = rt::part<rt::MovieClip>(*this, "rocket");
    success = rt::part<rt::MovieClip>(*this, "success");
    fail = rt::part<rt::MovieClip>(*this, "fail");
    closeAppButton = rt::part(*this, "closeAppButton");
    // The library format has no frame scripts to hold these clips on their first frame.
    if (dialbtn) dialbtn->gotoAndStop(1);
    if (rocket) rocket->gotoAndStop(1);
}

void Main::construct() {
    if (m_edition == Edition::Chinese)
        if (auto* names = qzPhysicsUI::ClassManager::sharedNameSpace()) {
            // The Chinese highlight markup names this face, so it is registered before
            // startState() makes the first selection. A failure is only logged and the document
            // still starts.
            auto face = rt::registerFontAsset(*names, std::string(HIGHLIGHT_FACE));
            if (!face) rt::debug("escape velocity: the highlight face is missing: " + face.error());
        }
    if (slider) {
        slider->init(SLIDER_MIN, SLIDER_MAX, SLIDER_STEP);
        slider->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, this, &Main::doSetScroll);
    }
    if (dialbtn) dialbtn->addEventListener(rt::MouseEvent::CLICK, this, &Main::onClickHandler);
    if (closeAppButton) closeAppButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onCloseHandler);
    if (addButton) addButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onScrollButtonHandler);
    if (desButton) desButton->addEventListener(rt::MouseEvent::CLICK, this, &Main::onScrollButtonHandler);

    startState();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Main::onAddtoStageHandler);
}

void Main::startState() {
    m_idx = EARTH;
    m_flight = {};
    // Hidden before doSelection(), which shows the Earth's label again; the other order would hide
    // the chosen one.
    for (auto& body : bodies)
        setShown(body.label, false);
    doSelection(EARTH);
    enableTab();
    setShown(success, false);
    setShown(fail, false);
    // The speed, the remembered slider value and the shown text start out equal, at the slider's
    // minimum.
    m_speed = 1;
    m_lastValue = 1;
    if (degree) degree->setText("1.0");
}

void Main::init() {
    if (dialbtn) dialbtn->gotoAndStop(1);
    // The timer goes first, so that no tick moves the rocket once it is grounded.
    detachPhases();
    groundRocket();
    reset();
    if (slider) slider->setValue(SLIDER_MIN);
    startState();
    // Before the first add there is no rate to put back.
    if (rt::Stage* s = stage(); s && m_sFrameRate > 0) s->setFrameRate(m_sFrameRate);
}

// Unlocks the controls and hides the outcome clips, but leaves the timer and the rocket's height
// alone; callers deal with those beforehand.
void Main::reset() {
    if (!m_partsFound) findParts();
    enablescroll();
    setShown(success, false);
    setShown(fail, false);
    enableTab();
    setShown(rocket, true);
    if (dialbtn) dialbtn->gotoAndStop(1);
}

void Main::doSelection(int index) {
    if (index < 0 || index >= BODY_COUNT) {
        rt::debug("escape velocity: no body " + std::to_string(index) + ", the choice stays");
        return;
    }
    // From here on the flight uses this index for its escape velocity and its fall, so a rejected
    // index must return before it.
    m_idx = index;
    for (int k = 0; k < BODY_COUNT; ++k) {
        setShown(bodies[static_cast<std::size_t>(k)].display, k == index);
        setShown(bodies[static_cast<std::size_t>(k)].over, k == index);
    }
    const Body& body = BODIES[static_cast<std::size_t>(index)];
    if (mass) mass->setText(rt::shortestDecimal(body.mass));
    if (radius) radius->setText(rt::shortestDecimal(body.radius));
    if (dialbtn) dialbtn->gotoAndStop(1);
    detachPhases();
    if (rocket) {
        rocket->setY(GROUND_Y);
        rocket->gotoAndStop(1);
    }
    reset();
    if (lastSelectTxt) {
        // Writing the plain text back drops the bold or the heavy face that the highlight markup
        // gave the label.
        lastSelectTxt->setText(lastSelectTxt->text());
        lastSelectTxt->setVisible(false);
    }
    // The old label is cleared before this, so picking the same body again ends with its label
    // highlighted and visible.
    if (const auto& label = bodies[static_cast<std::size_t>(index)].label) {
        label->setHtmlText(highlightMarkup(m_edition, label->text()));
        label->setVisible(true);
        lastSelectTxt = label;
    }
}

template <int K> void Main::showtext(rt::MouseEvent&) { setShown(bodies[K].label, true); }

template <int K> void Main::hidetext(rt::MouseEvent&) {
    // The chosen body's label stays up when the pointer leaves its picker.
    if (bodies[K].label != lastSelectTxt) setShown(bodies[K].label, false);
}

// Adds or removes the same set of handlers, so each one added here needs its matching removal, or
// a picker would still respond during a flight.
template <int K> void Main::listenPicker(bool on) {
    const BodyParts& body = bodies[K];
    if (body.picker) {
        if (on) {
            body.picker->addEventListener(rt::MouseEvent::CLICK, this, &Main::click<K>);
            body.picker->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::over);
            body.picker->addEventListener(rt::MouseEvent::ROLL_OVER, this, &Main::showtext<K>);
            body.picker->addEventListener(rt::MouseEvent::ROLL_OUT, this, &Main::hidetext<K>);
        } else {
            body.picker->removeEventListener(rt::MouseEvent::CLICK, this, &Main::click<K>);
            body.picker->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::over);
            body.picker->removeEventListener(rt::MouseEvent::ROLL_OVER, this, &Main::showtext<K>);
            body.picker->removeEventListener(rt::MouseEvent::ROLL_OUT, this, &Main::hidetext<K>);
        }
        body.picker->setButtonMode(on);
    }
    // The highlight clip reports moves too, so the magnifier keeps following the pointer while it
    // is over that clip.
    if (body.over) {
        if (on)
            body.over->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::over);
        else
            body.over->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::over);
    }
}

void Main::enableTab() {
    forEachBody([this](auto k) { listenPicker<decltype(k)::value>(true); });
}

void Main::disableTab() {
    forEachBody([this](auto k) { listenPicker<decltype(k)::value>(false); });
}

void Main::enablescroll() { enableScrollControls(true); }

void Main::disablescroll() { enableScrollControls(false); }

void Main::enableScrollControls(bool able) {
    // The cast gives the three controls one pointer type, which the braced list needs.
    for (const auto& control : {std::static_pointer_cast<rt::DisplayObject>(slider), addButton, desButton})
        if (control) qzPhysicsUI::UIController::enableDisplayObject(*control, able);
}

void Main::fly() {
    // A fresh Flight is on the ground, at progress 0 and in the start-up phase, whatever the last
    // one ended as.
    m_flight = {};
    showRocketFrame(2);
    disablescroll();
    disableTab();
    // A new timer for each flight carries no handler from an earlier one.
    tm = std::make_unique<rt::Timer>(TICK_MS);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &Main::startup);
    tm->start();
}

void Main::detachPhases() {
    if (!tm) return;
    // Any of the three phases may be the attached one, so all are removed. tm itself stays until
    // the next fly() replaces it.
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &Main::startup);
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &Main::run);
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &Main::drop);
    tm->stop();
}

void Main::groundRocket() {
    if (!rocket) return;
    rocket->setY(GROUND_Y);
    rocket->gotoAndStop(1);
    rocket->setRotation(0);
}

void Main::showRocketFrame(int frame) {
    // apply() asks for a frame on every tick; the clip is sent there only when the frame changes.
    if (rocket && rocket->currentFrame() != frame) rocket->gotoAndStop(frame);
}

void Main::apply(const TickEffects& effects) {
    if (rocket) rocket->setY(m_flight.y);
    showRocketFrame(m_flight.rocketFrame);
    // An effect that is false leaves its clip as it is; hiding the clips again is left to reset()
    // and startState().
    for (const auto& [shown, clip] : {std::pair{effects.success, success}, std::pair{effects.failure, fail}})
        if (shown && clip) {
            clip->setVisible(true);
            clip->play();
        }
    if (effects.enableTab) enableTab();
    if (effects.enableScroll) enablescroll();
}

// Each phase handler swaps itself for the next one on the timer; the dispatch of this tick has
// already chosen its listeners, so the next phase runs from the next tick.
void Main::startup(rt::Event&) {
    apply(startupTick(m_flight, m_speed, BODIES[static_cast<std::size_t>(m_idx)].escapeVelocity));
    // Start-up lasts at least 34 ticks, when progress reaches 10.2, and longer for a slow rocket
    // that is not yet more than 27 above the ground.
    if (m_flight.phase == Phase::StartUp || !tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &Main::startup);
    // On the Earth, with 11.19, a speed of 11.1 leads to the fall and 11.2 to the escape; an equal
    // speed also escapes.
    if (m_flight.phase == Phase::Escape)
        tm->addEventListener(rt::TimerEvent::TIMER, this, &Main::run);
    else
        tm->addEventListener(rt::TimerEvent::TIMER, this, &Main::drop);
}

// The phase stays Escape, so the rocket climbs until detachPhases() stops the timer. m_speed is
// read at each tick, so moving the slider once it is unlocked changes the climb.
void Main::run(rt::Event&) { apply(runTick(m_flight, m_speed)); }

void Main::drop(rt::Event&) {
    apply(dropTick(m_flight, m_idx));
    if (m_flight.phase == Phase::Landed && tm) {
        // The landed rocket and the failure clip stay on screen until the next press of dialbtn, a
        // new pick or init().
        tm->removeEventListener(rt::TimerEvent::TIMER, this, &Main::drop);
        tm->stop();
    }
}

std::string Main::makeup() {
    // The flight uses the full slider value; only the shown text is cut to one decimal.
    m_speed = m_lastValue;
    std::string text = speedText(m_speed);
    if (degree) degree->setText(text);
    return text;
}

void Main::doSetScroll(rt::Event&) {
    if (slider) m_lastValue = slider->value();
    makeup();
}

void Main::over(rt::MouseEvent& e) {
    const double x = globalToLocal({e.stageX(), e.stageY()}).x;
    for (const auto& body : bodies) {
        if (!body.picker) continue;
        // A picker 25 points from the pointer gets 1.5 - 5 / 20 = 1.25. The scale is 1.5 right
        // under the pointer and reaches 1 at 100 points, so it does not jump where the effect
        // ends.
        const double scale = getScale(x - body.picker->x());
        body.picker->setScaleX(scale);
        body.picker->setScaleY(scale);
    }
}

void Main::onClickHandler(rt::MouseEvent&) {
    if (!dialbtn) return;
    // Frame 1 means ready and frame 2 launched. After a landing the button is still on frame 2, so
    // one press clears the flight and the next one launches.
    if (dialbtn->currentFrame() == 1) {
        dialbtn->gotoAndStop(2);
        fly();
        return;
    }
    dialbtn->gotoAndStop(1);
    detachPhases();
    groundRocket();
    reset();
}

void Main::onScrollButtonHandler(rt::MouseEvent& e) {
    if (!slider) return;
    // Both buttons share this handler, and currentTarget is the one whose listener is running,
    // even if a child of it was clicked.
    if (e.currentTarget() == addButton.get())
        slider->changeValue(true);
    else if (e.currentTarget() == desButton.get())
        slider->changeValue(false);
}

void Main::onCloseHandler(rt::MouseEvent&) { closeWindow(); }

void Main::onAddtoStageHandler(rt::Event& e) {
    // Only the document's own add counts; on another object's add the rate could already be the
    // lowered one, and init() would put that back.
    if (e.target() != this) return;
    if (rt::Stage* s = stage()) {
        // Read before it is overwritten, because init() restores this value.
        m_sFrameRate = s->frameRate();
        s->setFrameRate(ADDED_FRAME_RATE);
    }
}

} // namespace qzPhysicsSimE10302
