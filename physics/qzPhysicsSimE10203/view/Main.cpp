// The geocentric model's document; see Main.h.
#include "physics/qzPhysicsSimE10203/view/Main.h"

#include "physics/qzPhysicsSimE10203/view/TrackRun.h"
#include "physics/qzPhysicsUI/SCheckBoxEvent.h"
#include "runtime/assets/Part.h"

#include <cmath>

namespace qzPhysicsSimE10203 {

namespace {

// Drives the whole model from one clock: each timer tick adds a fixed step and places the runners
// from the total, so only the trails build up from tick to tick. Construction finds the parts,
// connects the listeners and ends in _init(), the same reset that the reset button calls. Clicks
// start, stop or reset the clock, while the check boxes change only what is shown. Parts that the
// art lacks stay null and are passed over.
constexpr uint32_t LINE_COLOR = 0xFFFFFF;

// Instance names for the lookup: the runner and the trail lie inside allStars, the check box
// directly on the document.
struct PlanetNames {
    const char* run;
    const char* trail;
    const char* box;
};

// In the order the screen runs and starts them.
constexpr std::array<PlanetNames, 5> PLANET_NAMES{{
    {"saturnRun", "satTrail", "satCb"},
    {"jupiterRun", "jupTrail", "jupCb"},
    {"marsRun", "marsTrail", "marsCb"},
    {"venusRun", "venTrail", "venCb"},
    {"mercuryRun", "merTrail", "merCb"},
}};
// The planets whose epicycles turn at the Sun's rate only: Saturn, Jupiter, Mars.
constexpr std::size_t OUTER_PLANETS = 3;

void setShown(const std::shared_ptr<rt::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

} // namespace

// The order matters: _init() works on the parts found first, and its writes to the boxes reach the
// runners only through the check-box listener, which must already be connected.
void Main::construct() {
    findParts();
    timer = std::make_unique<rt::Timer>(RUN_INTERVAL);
    timer->addEventListener(rt::TimerEvent::TIMER, this, &Main::onRunHandler);
    // The boxes' notification does not bubble: the capture phase hears every box below.
    addEventListener(qzPhysicsUI::SCheckBoxEvent::CHANGE, this, &Main::onCheckBoxSelectHandler,
                     rt::Phase::Capture);
    addEventListener(rt::MouseEvent::CLICK, this, &Main::onMouseClickHandler);
    _init();
}

void Main::findParts() {
    allStars = rt::part<rt::DisplayObjectContainer>(*this, "allStars");
    if (allStars) {
        earth = rt::part(*allStars, "earth");
        earthName = rt::part(*allStars, "earthName");
        lineSprite = rt::part<rt::Sprite>(*allStars, "lineSprite");
        sunRun = rt::part<TrackRun>(*allStars, "sunRun");
        moonRun = rt::part<TrackRun>(*allStars, "moonRun");
        for (std::size_t i = 0; i < planets.size(); ++i) {
            planets[i].run = rt::part<TrackRun>(*allStars, PLANET_NAMES[i].run);
            planets[i].trail = rt::part<rt::Sprite>(*allStars, PLANET_NAMES[i].trail);
        }
    }
    for (std::size_t i = 0; i < planets.size(); ++i)
        planets[i].box = rt::part<qzPhysicsUI::SCheckBox>(*this, PLANET_NAMES[i].box);
    epiCb = rt::part<qzPhysicsUI::SCheckBox>(*this, "epiCb");
    defCb = rt::part<qzPhysicsUI::SCheckBox>(*this, "defCb");
    startButton = rt::part(*this, "startButton");
    pauseButton = rt::part(*this, "pauseButton");
}

void Main::_init() {
    // Each write notifies at once, and the handler shows the orbits and empties and hides the
    // trails (before the first init() of the runners there is no trail to touch).
    if (epiCb) epiCb->setChecked(true);
    if (defCb) defCb->setChecked(true);
    // Mercury, Venus, Mars, Jupiter, Saturn.
    for (auto it = planets.rbegin(); it != planets.rend(); ++it)
        if (it->box) it->box->setChecked(false);
    setShown(pauseButton, false);
    setShown(startButton, true);
    // The trail is handed over at every reset, but a runner keeps the first one it accepted.
    for (auto& planet : planets)
        if (planet.run) planet.run->init(planet.trail);
    if (sunRun) sunRun->init();
    if (moonRun) moonRun->init();
    m_currentTotalTime = 0;
    straightLine();
    // The Sun must be back at its start before its direction is read. With y pointing down, a Sun
    // 100 right of and 100 below the Earth gives pi/4. The outer planets' self runners have the
    // Sun's period and get no deferent rate added, so their angles stay in step with the Sun's
    // from this common start.
    if (sunRun && sunRun->runner() && earth) {
        const rt::Point sun = sunPosition(), home = earthPosition();
        const double angle = std::atan2(sun.y - home.y, sun.x - home.x);
        for (std::size_t i = 0; i < OUTER_PLANETS; ++i)
            if (planets[i].run)
                if (auto self = planets[i].run->selfRunner()) self->resetInitAngle(angle);
    }
    if (timer) timer->stop();
}

// Neither position function tests for null: callers check earth, sunRun and its runner first.
rt::Point Main::earthPosition() const { return earth->localToGlobal({0, 0}); }

// The moving part's x and y are in sunRun's own coordinates, so the conversion starts from sunRun.
rt::Point Main::sunPosition() const {
    const auto& sun = sunRun->runner();
    return sunRun->localToGlobal({sun->x(), sun->y()});
}

// Redrawn whole each time, since the Sun's end moves. Both ends are in allStars' coordinates, so
// the line fits only while lineSprite lies at its origin without scaling.
void Main::straightLine() {
    if (!lineSprite || !allStars || !earth || !sunRun || !sunRun->runner()) return;
    auto& g = lineSprite->graphics();
    g.clear();
    g.lineStyle(1, LINE_COLOR);
    g.moveTo(earth->x(), earth->y());
    const rt::Point sun = allStars->globalToLocal(sunPosition());
    g.lineTo(sun.x, sun.y);
}

// The step is the same however late a tick comes, so a delay slows the model instead of making it
// jump. The clock rises before the runners are placed, and the line comes last because it reads
// the Sun's new position.
void Main::onRunHandler(rt::Event&) {
    m_currentTotalTime += RUN_INTERVAL;
    for (auto& planet : planets)
        if (planet.run) planet.run->run(m_currentTotalTime);
    if (sunRun) sunRun->run(m_currentTotalTime);
    if (moonRun) moonRun->run(m_currentTotalTime);
    straightLine();
}

// Boxes are told apart by pointer. The box is not null past the first test, so a check box missing
// from the art cannot match by accident.
void Main::onCheckBoxSelectHandler(rt::Event& e) {
    auto* box = dynamic_cast<qzPhysicsUI::SCheckBox*>(e.target());
    if (!box) return;
    const bool on = box->checked();
    for (auto& planet : planets)
        if (planet.box.get() == box) {
            // The trail is emptied on both changes, so switching it on again shows only the path
            // from that moment.
            if (planet.run) planet.run->displayTrail(on);
            return;
        }
    if (box == epiCb.get()) {
        for (auto& planet : planets)
            if (planet.run) planet.run->displaySelfTrack(on);
    } else if (box == defCb.get()) {
        for (auto& planet : planets)
            if (planet.run) planet.run->displayTrack(on);
        if (sunRun) sunRun->displayTrack(on);
        if (moonRun) moonRun->displayTrack(on);
        setShown(earthName, on);
    }
}

// The name of the event's target decides, so a click on a differently named child inside a button
// does nothing here.
void Main::onMouseClickHandler(rt::MouseEvent& e) {
    const auto* clicked = dynamic_cast<const rt::DisplayObject*>(e.target());
    if (!clicked || !timer) return;
    const std::string& name = clicked->name();
    if (name == "startButton") {
        timer->start();
        setShown(pauseButton, true);
        setShown(startButton, false);
    } else if (name == "pauseButton") {
        timer->stop();
        setShown(pauseButton, false);
        setShown(startButton, true);
    } else if (name == "resetButton") {
        // Also stops the timer and brings the start button back, so a reset while running ends
        // paused.
        _init();
    } else if (name == "closeAppButton") {
        closeWindow();
    }
}

} // namespace qzPhysicsSimE10203
