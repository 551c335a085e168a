// The Kepler's-laws document; see Main.h.
#include "physics/qzPhysicsSimE10205/view/Main.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10205/view/ContentRander.h"
#include "physics/qzPhysicsSimE10205/view/LawPanels.h"
#include "physics/qzPhysicsSimE10205/view/MyEvent.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "runtime/assets/Part.h"
#include "runtime/core/DecimalText.h"
#include "runtime/text/TextField.h"

namespace qzPhysicsSimE10205 {

namespace {

// Connects the buttons, the slider and the law panels to the orbit view. Clicks reach one handler,
// which picks the action by the name of the clicked object; slider moves and panel events have
// handlers of their own. Choosing a law resets the run, switches the view and then redraws it with
// the slider's present value. Starting locks the slider and the sound toggle, and only a reset
// frees them, so the ellipse keeps its shape while sectors are being filled.
constexpr double MAX_ECCENTRICITY = 0.7;
constexpr double ECCENTRICITY_STEP = 0.01;

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    // Parts may be missing from the artwork; this helper and enable skip them, so callers need no
    // test.
    if (object) object->setVisible(shown);
}

template <class T> void enable(const std::shared_ptr<T>& object, bool able) {
    if (object) qzPhysicsUI::UIController::enableDisplayObject(*object, able);
}

} // namespace

std::string eccentricityText(double value) {
    std::string t = rt::shortestDecimal(value);
    // "0.4" becomes "0.40" and "1" becomes "1.00", while "0" and "0.05" stay. Longer texts pass
    // unchanged, so the value must already be rounded to two decimals.
    if (t.size() == 3)
        t += "0";
    else if (t.size() == 1 && t != "0")
        t += ".00";
    return t;
}

void Main::construct() {
    auto drawArea = rt::part(*this, "drawArea_mc");
    eccentricitySlider = rt::part<qzPhysicsUI::HScrollBar>(*this, "eccentricitySlider");
    eccentricity_txt = rt::part<rt::TextField>(*this, "eccentricity_txt");
    law1ControlPanel = rt::part<law1ControlPanel_23>(*this, "law1ControlPanel");
    law2ControlPanel = rt::part<law2ControlPanel_34>(*this, "law2ControlPanel");
    first_btn = rt::part(*this, "first_btn");
    second_btn = rt::part(*this, "second_btn");
    start_btn = rt::part(*this, "start_btn");
    pause_btn = rt::part(*this, "pause_btn");
    reset_btn = rt::part(*this, "reset_btn");

    mContentRander = ContentRander::create();
    mContentRander->setName("mContentRander");
    if (drawArea) {
        mContentRander->setX(drawArea->x());
        mContentRander->setY(drawArea->y());
        // Must precede setEccentricity, which places the axes and the sector boundaries at the
        // Sun's height.
        mContentRander->setParentHeight(drawArea->height());
    }
    // showLaw does not redraw, so it comes before setEccentricity, which does.
    mContentRander->showLaw(0);
    mContentRander->setEccentricity(START_ECCENTRICITY);
    addChild(mContentRander);

    if (eccentricitySlider)
        eccentricitySlider->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL,
                                             [this](rt::Event&) { eccentricityChangedHandler(); });
    // A single listener on the document serves all the buttons; onClick tells them apart.
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onClick);
    setShown(pause_btn, false);
    if (law1ControlPanel)
        law1ControlPanel->addEventListener(MyEvent::LAW1CONCHANGED, this, &Main::law1ConChangedHandler);
    if (law2ControlPanel)
        law2ControlPanel->addEventListener(MyEvent::LAW2CONCHANGED, this, &Main::law2ConChangedHandler);
    setShown(law1ControlPanel, false);
    setShown(law2ControlPanel, false);
    hideBtns();
    if (eccentricitySlider) {
        eccentricitySlider->init(0, MAX_ECCENTRICITY, ECCENTRICITY_STEP);
        eccentricitySlider->setValue(START_ECCENTRICITY);
    }
}

void Main::init() {
    // Comes first to stop the timer, clear the sectors and unlock the slider and the sound toggle
    // before the start values go in.
    clickResetBtn();
    mContentRander->showLaw(0);
    // Set directly as well, because eccentricityChangedHandler does nothing without a slider.
    mContentRander->setEccentricity(START_ECCENTRICITY);
    enable(first_btn, true);
    enable(second_btn, true);
    setShown(law1ControlPanel, false);
    setShown(law2ControlPanel, false);
    if (law1ControlPanel) law1ControlPanel->reset();
    if (law2ControlPanel) law2ControlPanel->reset();
    if (eccentricitySlider) eccentricitySlider->setValue(START_ECCENTRICITY);
    // Called outright, so that the view and the text match the slider whether or not setValue
    // sends an event.
    eccentricityChangedHandler();
}

void Main::clickFirstLawBtn() {
    // Shows the pause button too, which clickResetBtn hides again; in the other order start and
    // pause would both stay visible.
    showBtns();
    clickResetBtn();
    mContentRander->showLaw(1);
    // Redraws for the new law and keeps the eccentricity the user chose.
    eccentricityChangedHandler();
    enable(first_btn, false);
    enable(second_btn, true);
    setShown(law1ControlPanel, true);
    setShown(law2ControlPanel, false);
    // Selects the three toggles without an event; showLaw(1) has already shown both axes and the
    // centre, so panel and view agree.
    if (law1ControlPanel) law1ControlPanel->reset();
}

void Main::clickSecondLawBtn() {
    showBtns();
    // The sectors of an earlier run must be cleared before showLaw(2) allows filling again.
    clickResetBtn();
    mContentRander->showLaw(2);
    eccentricityChangedHandler();
    enable(first_btn, true);
    enable(second_btn, false);
    setShown(law1ControlPanel, false);
    setShown(law2ControlPanel, true);
    // Matches playSound_flag, which showLaw(2) has just set to true.
    if (law2ControlPanel) law2ControlPanel->reset();
}

void Main::clickStartBtn() {
    mContentRander->startAnima();
    // The sound choice and the eccentricity are fixed from here until reset; a pause does not free
    // them.
    if (law2ControlPanel) law2ControlPanel->lock();
    setShown(pause_btn, true);
    setShown(start_btn, false);
    enable(eccentricitySlider, false);
}

void Main::clickPauseBtn() {
    // Keeps the angle and the filled sectors, so start carries on from the same place.
    mContentRander->stopAnima();
    setShown(pause_btn, false);
    setShown(start_btn, true);
}

void Main::clickResetBtn() {
    if (law2ControlPanel) law2ControlPanel->unlock();
    // Stops the run and brings the start button back in place of pause. The law and the
    // eccentricity stay as chosen.
    clickPauseBtn();
    enable(eccentricitySlider, true);
    mContentRander->reset();
}

void Main::eccentricityChangedHandler() {
    // Without a slider the view keeps its present eccentricity.
    if (!eccentricitySlider) return;
    const double value = eccentricitySlider->value();
    mContentRander->setEccentricity(value);
    if (eccentricity_txt) eccentricity_txt->setText(eccentricityText(value));
}

void Main::law1ConChangedHandler(rt::Event& e) {
    const auto* changed = dynamic_cast<const MyEvent*>(&e);
    if (!changed) return;
    // The event holds the state of all three toggles, so the view is set in full whichever one was
    // clicked.
    mContentRander->setShowSemiA(changed->showSemiA);
    mContentRander->setShowSemiB(changed->showSemiB);
    mContentRander->setShowCenter(changed->showCenter);
}

void Main::law2ConChangedHandler(rt::Event& e) {
    // Only the flag changes; the view reads it when the next chime is due.
    if (const auto* changed = dynamic_cast<const MyEvent*>(&e))
        mContentRander->playSound_flag = changed->playSound_flag;
}

void Main::showBtns() {
    for (const auto& button : {start_btn, pause_btn, reset_btn})
        setShown(button, true);
}

void Main::hideBtns() {
    for (const auto& button : {start_btn, pause_btn, reset_btn})
        setShown(button, false);
}

void Main::onClick(rt::MouseEvent& e) {
    // The target is the object that was clicked; the current target would be this document for
    // every click. Names not listed below, such as those of the panel toggles, are ignored.
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == "closeAppButton")
        closeWindow();
    else if (name == "start_btn")
        clickStartBtn();
    else if (name == "pause_btn")
        clickPauseBtn();
    else if (name == "reset_btn")
        clickResetBtn();
    else if (name == "first_btn")
        clickFirstLawBtn();
    else if (name == "second_btn")
        clickSecondLawBtn();
}

} // namespace qzPhysicsSimE10205
