// The escape-velocity document built from its art in both editions, on the virtual clock under a
// host: the choice of a body with its label, the speed controls, launches to a fall and an escape,
// the picker while a launch is under way, the magnifier and init() from every phase.
#include "physics/qzPhysicsSimE10302/view/Main.h"
#include "physics/qzPhysicsSimE10302/view/Registration.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace qzPhysicsSimE10302;

namespace {

using namespace physicstest;

// Index in the order of PICKERS. The label names count from one, so the Moon's label is
// celestialtext3.
constexpr int MOON = 2;
// Differs from the 24 that the document sets on the stage, so a test can tell a restored rate from
// one left in place.
constexpr double HOST_RATE = 30;
const char* const PICKERS[] = {"mercury", "venus", "moon", "earth", "mars", "jupiter", "saturn"};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own stage, clock and document, once per edition. The constructor leaves the
// document added and initialised with Earth chosen, and time moves only when a test calls ticks().
class EscapeDocument : public ::testing::TestWithParam<Edition> {
protected:
    EscapeDocument() {
        rt::installStandardFactories(names);
        // Must come before the document is added: adding it remembers the stage's current rate,
        // and init() later puts that rate back.
        stage->setFrameRate(HOST_RATE);
        stage->addChild(host);
        const Edition edition = GetParam();
        // The classes are registered before the art is loaded and before Main is created, so that
        // the library's symbols can be built as these classes.
        registerClasses(names, edition);
        const fs::path folder = fs::path(ESCAPE_ASSETS_DIR) / (edition == Edition::Chinese ? "zh" : "en");
        rt::FileMap files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) {
                const std::string data = readFile(entry.path());
                // Keys are relative to the edition's folder and use forward slashes on every
                // platform, so the loader sees the same names everywhere.
                files.emplace(fs::relative(entry.path(), folder).generic_string(),
                              rt::Bytes(data.begin(), data.end()));
            }
        EXPECT_TRUE(names.loadFiles(files));
        doc = names.create<Main>(className(edition, "Main"));
        // A constructor cannot use the ASSERT macros, which return a value-less failure. It leaves
        // doc null instead, and the tests start with ASSERT_TRUE(doc) before touching any part.
        if (!doc) return;
        host->addChild(doc);
        doc->init();
    }
    // The shared name space is static while names belongs to this fixture. It is cleared here,
    // before the members are destroyed, so that no pointer to names survives into the next test.
    ~EscapeDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    // Gives null both when no descendant has the name and when it has another type. The readers
    // below dereference the result directly, so they need a name that exists with the type they
    // ask for.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    // Goes through the stage's pointer input rather than calling a handler, so a disabled part
    // does not respond, just as for a user. The ASSERT leaves only this helper; the calling test
    // goes on after it.
    void click(const std::string& name) {
        auto o = part(name);
        ASSERT_TRUE(o) << name;
        clickCentre(input, *stage, *o);
    }
    std::shared_ptr<rt::TextField> label(int body) const {
        return part<rt::TextField>("celestialtext" + std::to_string(body + 1));
    }
    std::string text(const std::string& name) const { return part<rt::TextField>(name)->text(); }
    double rocketY() const { return part("rocket")->y(); }
    int frameOf(const std::string& name) const { return part<rt::MovieClip>(name)->currentFrame(); }
    bool shown(const std::string& name) const { return part(name)->visible(); }
    bool enabled(const std::string& name) const { return part<rt::InteractiveObject>(name)->mouseEnabled(); }
    // Moves the virtual clock over n timer periods in one call, with no real waiting. The tick
    // numbers in the tests are counted from the click that launches.
    void ticks(int n) { clock.advance(TICK_MS * n); }
    // The knob put at `tenths` - 1 and one press of plus: the speed as the slider gives it.
    void setSpeed(int tenths) {
        // For 112 the knob goes to 11.1 and plus makes it 11.2. The last tenth comes from the
        // button so that the speed passes through the document's own handler and rounding. The
        // slider starts at 1, so the smallest useful argument is 11.
        part<qzPhysicsUI::HScrollBar>("slider")->setValue((tenths - 1) / 10.0);
        click("addButton");
    }
    // Chooses the body, sets the speed and launches.
    void launch(int body, int tenths) {
        // Needs a document that is ready to launch: the picker ignores clicks while a launch is
        // under way, and the same dial button takes the rocket back when a launch has ended.
        click(PICKERS[body]);
        setSpeed(tenths);
        click("dialbtn");
    }

    // Declaration order matters here. The scope and the stage take the clock, and the input takes
    // the stage, so each must be built after what it uses; destruction then runs in reverse.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(EscapeDocument, StartsWithEarthChosenAndTheSlowestSpeed) {
    ASSERT_TRUE(doc);
    // The capture is a member built before the document, so it also holds the lines written while
    // the art was loaded and init() ran.
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_EQ(doc->idx(), EARTH);
    EXPECT_EQ(text("mass"), "5.98");
    EXPECT_EQ(text("radius"), "6.37");
    EXPECT_EQ(text("degree"), "1.0");
    EXPECT_EQ(part<qzPhysicsUI::HScrollBar>("slider")->value(), 1);
    for (int k = 0; k < BODY_COUNT; ++k) {
        const std::string stem = PICKERS[k];
        // Exactly one body may be marked, so every other body is checked for being hidden too.
        EXPECT_EQ(shown(stem + "_display"), k == EARTH) << stem;
        EXPECT_EQ(shown(stem + "_over"), k == EARTH) << stem;
        EXPECT_EQ(label(k)->visible(), k == EARTH) << stem;
    }
    const std::string html = label(EARTH)->htmlText();
    if (GetParam() == Edition::English) {
        EXPECT_NE(html.find("<b>Earth</b>"), std::string::npos) << html;
    } else {
        // The Chinese edition marks the chosen label with a heavier font face and must not carry
        // the bold tag as well.
        EXPECT_NE(html.find("MHeiHK-Xbold"), std::string::npos) << html;
        EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    }
    EXPECT_EQ(frameOf("dialbtn"), 1);
    EXPECT_EQ(frameOf("rocket"), 1);
    EXPECT_EQ(rocketY(), GROUND_Y);
    EXPECT_FALSE(shown("success"));
    EXPECT_FALSE(shown("fail"));
}

TEST_P(EscapeDocument, ChoosingABodyShowsItsValuesAndMovesTheHighlight) {
    ASSERT_TRUE(doc);
    // text() leaves out the markup, so the same string must come back once the highlight is
    // removed from the label.
    const std::string earthPlain = label(EARTH)->text();
    click("jupiter");
    EXPECT_EQ(doc->idx(), JUPITER);
    EXPECT_EQ(text("mass"), "1900");
    EXPECT_EQ(text("radius"), "69.9");
    EXPECT_TRUE(shown("jupiter_display"));
    EXPECT_FALSE(shown("earth_display"));
    EXPECT_FALSE(label(EARTH)->visible());
    EXPECT_EQ(label(EARTH)->text(), earthPlain);
    EXPECT_EQ(label(EARTH)->htmlText().find(GetParam() == Edition::English ? "<b>" : "MHeiHK"),
              std::string::npos);
    EXPECT_TRUE(label(JUPITER)->visible());
    click("moon");
    EXPECT_EQ(text("mass"), "0.0735");
    EXPECT_EQ(text("radius"), "1.74");
    // An index out of the table leaves the choice.
    doc->doSelection(7);
    EXPECT_EQ(doc->idx(), MOON);
}

TEST_P(EscapeDocument, HoveringABodyShowsItsLabelUntilThePointerLeaves) {
    ASSERT_TRUE(doc);
    auto venus = part("venus");
    input.move(venus->x(), venus->y());
    EXPECT_TRUE(label(1)->visible());
    // A point away from the picker. Venus was only hovered, so its label goes; Earth is the chosen
    // body, so its label stays.
    input.move(300, 400);
    EXPECT_FALSE(label(1)->visible());
    EXPECT_TRUE(label(EARTH)->visible());
}

TEST_P(EscapeDocument, MagnifierScalesByDistanceAndKeepsItsScalesWhenThePointerLeaves) {
    ASSERT_TRUE(doc);
    auto earth = part("earth"), moon = part("moon"), mars = part("mars"), saturn = part("saturn");
    // Over Mars, 101 points from the Moon.
    input.move(moon->x() + 101, mars->y());
    EXPECT_DOUBLE_EQ(moon->scaleX(), 1);
    // Only the horizontal distance counts. The pointer is kept at the height of Mars so that it
    // stays inside the picker while x is chosen relative to another body; 101 is just past the
    // reach of 100, hence the Moon's scale of 1.
    EXPECT_DOUBLE_EQ(mars->scaleY(), getScale(moon->x() + 101 - mars->x()));
    // Over Mars, 64 points from the Earth.
    input.move(earth->x() + 64, mars->y());
    EXPECT_DOUBLE_EQ(earth->scaleX(), 1.1);
    EXPECT_DOUBLE_EQ(earth->scaleY(), 1.1);
    EXPECT_DOUBLE_EQ(saturn->scaleX(), getScale(earth->x() + 64 - saturn->x()));
    input.move(300, 400);
    // Leaving the picker does not reset the scales: the Earth keeps the 1.1 it got at distance 64.
    EXPECT_DOUBLE_EQ(earth->scaleX(), 1.1);
}

TEST_P(EscapeDocument, StepButtonsAtTheEndsKeepTheSpeedAndWriteItAgain) {
    ASSERT_TRUE(doc);
    auto slider = part<qzPhysicsUI::HScrollBar>("slider");
    slider->setValue(60);
    // Emptying the field first shows that the button writes the text even when the speed cannot
    // change. Otherwise the old "60.0" would pass unnoticed.
    part<rt::TextField>("degree")->setText("");
    click("addButton");
    EXPECT_EQ(slider->value(), 60);
    EXPECT_EQ(doc->speed(), 60);
    EXPECT_EQ(text("degree"), "60.0");
    slider->setValue(1);
    part<rt::TextField>("degree")->setText("");
    click("desButton");
    EXPECT_EQ(doc->speed(), 1);
    EXPECT_EQ(text("degree"), "1.0");
    click("addButton");
    EXPECT_EQ(text("degree"), "1.1");
}

TEST_P(EscapeDocument, FallBackOnEarthLandsOnItsTickAndRearmsTheControls) {
    ASSERT_TRUE(doc);
    // 11.1 is one tenth below the lowest speed that escapes Earth, so the rocket must come back.
    launch(EARTH, 111);
    EXPECT_EQ(frameOf("dialbtn"), 2);
    EXPECT_EQ(frameOf("rocket"), 2);
    EXPECT_FALSE(enabled("slider") || enabled("addButton") || enabled("desButton"));
    // The start-up ends on tick 34, so this is the highest point of the flight. On the next tick y
    // grows, which means down, by 11.19 * 0.3 = 3.357: the fall uses Earth's escape speed and not
    // the 11.1 of the launch.
    ticks(34);
    const double top = rocketY();
    ticks(1);
    // The fall phase runs from the tick after the start-up's last.
    EXPECT_DOUBLE_EQ(rocketY(), top + 11.19 * 0.3);
    // 34 + 1 + 28 = 63 ticks, one before the landing. Checking both sides of tick 64 pins the
    // landing to it and shows that the controls stay off until then.
    ticks(28);
    EXPECT_FALSE(shown("fail"));
    EXPECT_FALSE(enabled("slider"));
    ticks(1);
    EXPECT_TRUE(shown("fail"));
    EXPECT_EQ(rocketY(), GROUND_Y);
    EXPECT_EQ(frameOf("rocket"), 3);
    EXPECT_TRUE(enabled("slider") && enabled("addButton") && enabled("desButton"));
    EXPECT_EQ(doc->phase(), Phase::Landed);
    // Further time must not move a landed rocket or start another fall.
    ticks(50);
    EXPECT_EQ(rocketY(), GROUND_Y);
    // Back: the rocket upright on the ground, ready for the next launch.
    click("dialbtn");
    EXPECT_EQ(frameOf("dialbtn"), 1);
    EXPECT_EQ(frameOf("rocket"), 1);
    EXPECT_FALSE(shown("fail"));
}

TEST_P(EscapeDocument, EscapeOnEarthBringsSuccessPickerAndSliderOnTheirTicks) {
    ASSERT_TRUE(doc);
    launch(EARTH, 112);
    // One tick before the success, which comes on tick 134.
    ticks(133);
    EXPECT_FALSE(shown("success"));
    // Nothing in the picker responds during the launch.
    click("moon");
    EXPECT_EQ(doc->idx(), EARTH);
    EXPECT_FALSE(label(MOON)->visible());
    // Hovering is ignored as well as clicking: the scale is compared with its own earlier value,
    // since the pointer's path to the buttons may already have magnified Mars.
    const double scale = part("mars")->scaleX();
    input.move(part("mars")->x() + 30, part("mars")->y());
    EXPECT_EQ(part("mars")->scaleX(), scale);
    ticks(1);
    EXPECT_TRUE(shown("success"));
    EXPECT_NEAR(rocketY(), 235.5, 0.1);
    EXPECT_FALSE(enabled("slider"));
    // 134 + 23 = 157. The success and the speed controls come at different times: the controls
    // return only on tick 158, when the rocket has risen further.
    ticks(23);
    EXPECT_FALSE(enabled("slider"));
    ticks(1);
    EXPECT_TRUE(enabled("slider") && enabled("addButton") && enabled("desButton"));
    // The slider now changes the rising rocket's speed.
    const double before = rocketY();
    // Plus turns 11.2 into 11.3, and the next tick rises by 11.3 * 0.3 = 3.39. The escaping rocket
    // reads the speed afresh on each tick rather than keeping the one it was launched with.
    click("addButton");
    ticks(1);
    EXPECT_DOUBLE_EQ(rocketY(), before - 11.3 * 0.3);
}

TEST_P(EscapeDocument, ChoosingABodyDuringSuccessRearmsWithThatBody) {
    ASSERT_TRUE(doc);
    // On Jupiter 59.5 escapes on tick 35, the first after the start-up, so this is the shortest
    // way to a success.
    launch(JUPITER, 595);
    ticks(35);
    ASSERT_TRUE(shown("success"));
    // With the success the picker works again, and choosing a body there also ends the flight.
    // Unlike init(), it keeps the speed, so 59.5 is still set afterwards.
    click("moon");
    EXPECT_EQ(doc->idx(), MOON);
    EXPECT_FALSE(shown("success"));
    EXPECT_EQ(frameOf("dialbtn"), 1);
    EXPECT_EQ(rocketY(), GROUND_Y);
    EXPECT_EQ(doc->speed(), 59.5);
    EXPECT_TRUE(enabled("slider"));
    // If the old flight's tick handler were still attached, the rocket would leave the ground
    // again during these ticks.
    ticks(20);
    EXPECT_EQ(rocketY(), GROUND_Y);
    // A launch on the Moon at 2.4 escapes.
    setSpeed(24);
    click("dialbtn");
    ticks(134);
    EXPECT_TRUE(shown("success"));
}

TEST_P(EscapeDocument, InitInAnyPhaseStopsTheLaunchAndStartsAgain) {
    ASSERT_TRUE(doc);
    struct Case {
        const char* name;
        int body, tenths, ticks;
    };
    // The tick counts place each case inside its phase: Earth at 11.1 falls from tick 34 to 64, so
    // 40 is in the fall and 70 after it. At 11.2 it succeeds on 134 and gets its slider back on
    // 158, so 50 is on the way up and 200 is past both.
    const Case cases[] = {{"start-up", MOON, 30, 5},
                          {"falling", EARTH, 111, 40},
                          {"failed", EARTH, 111, 70},
                          {"rising", EARTH, 112, 50},
                          {"escaped", EARTH, 112, 200}};
    // One document runs through all the cases, so each launch also proves that the init() before
    // it left the picker, the slider and the dial button usable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.body, c.tenths);
        ticks(c.ticks);
        doc->init();
        EXPECT_EQ(doc->idx(), EARTH);
        EXPECT_EQ(text("degree"), "1.0");
        EXPECT_EQ(doc->speed(), 1);
        EXPECT_EQ(part<qzPhysicsUI::HScrollBar>("slider")->value(), 1);
        // The document was added only once, so the rate it remembered at that moment must survive
        // repeated calls of init().
        EXPECT_EQ(stage->frameRate(), HOST_RATE);
        EXPECT_EQ(rocketY(), GROUND_Y);
        EXPECT_EQ(frameOf("rocket"), 1);
        EXPECT_EQ(frameOf("dialbtn"), 1);
        EXPECT_FALSE(shown("success") || shown("fail"));
        EXPECT_TRUE(enabled("slider"));
        ticks(20);
        EXPECT_EQ(rocketY(), GROUND_Y);
    }
}

TEST_P(EscapeDocument, AddingSetsTheStageRateAndInitPutsBackOnlyARememberedOne) {
    ASSERT_TRUE(doc);
    // Remembered when the fixture added the document to the stage.
    EXPECT_EQ(doc->sFrameRate(), HOST_RATE);
    host->removeChild(doc);
    stage->setFrameRate(40);
    // Adding it again remembers the new 40 in place of the old 30, then sets 24. The init() that
    // follows puts back 40.
    host->addChild(doc);
    EXPECT_EQ(stage->frameRate(), 24);
    doc->init();
    EXPECT_EQ(stage->frameRate(), 40);
    // A document that was never added has no rate to put back: the stage keeps its own.
    auto fresh = names.create<Main>(className(GetParam(), "Main"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->sFrameRate(), 0);
    fresh->init();
    host->addChild(fresh);
    host->removeChild(fresh);
    // Adding remembered the stage's 40, and removing the document does not forget it.
    EXPECT_EQ(fresh->sFrameRate(), 40);
}

TEST(EscapeDocumentWithoutArt, StartsLaunchesAndResetsWithDebugLines) {
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::installStandardFactories(names);
    registerClasses(names, Edition::Chinese);
    // The library holds nothing but the Main symbol, so the document is created with none of its
    // parts: no rocket, slider, labels or buttons.
    const std::string xml = "<library><symbol name=\"qzPhysicsSimE10302_ce.Main\" "
                            "class=\"qzPhysicsSimE10302_ce.Main\"/></library>";
    ASSERT_TRUE(names.loadFiles({{"library.xml", rt::Bytes(xml.begin(), xml.end())}}));
    auto stage = std::make_shared<rt::Stage>(1024, 768, clock);
    auto doc = names.create<Main>("qzPhysicsSimE10302_ce.Main");
    ASSERT_TRUE(doc);
    stage->addChild(doc);
    doc->init();
    // Called directly, as there is no dial button to click.
    doc->fly();
    // Long enough for a flight on Earth at the starting speed, which lands on tick 104, so the
    // handlers of the phases run without their art too.
    clock.advance(TICK_MS * 200);
    doc->doSelection(MOON);
    doc->init();
    EXPECT_EQ(doc->idx(), EARTH);
    EXPECT_EQ(doc->makeup(), "1.0");
    // Absent art must be reported and not just tolerated: one line has to name the rocket and one
    // the highlight face, which this edition uses for the chosen label.
    bool missing = false, face = false;
    for (const auto& line : debug.lines()) {
        missing = missing || line.find("rocket") != std::string::npos;
        face = face || line.find("highlight face") != std::string::npos;
    }
    EXPECT_TRUE(missing);
    EXPECT_TRUE(face);
    // names is a local here and is about to be destroyed, so the shared pointer is cleared as in
    // the fixture's destructor.
    qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editions, EscapeDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& edition) {
                             // Test names may hold only letters, digits and underscores, so each
                             // edition gets a plain word.
                             return std::string(edition.param == Edition::Chinese ? "Chinese" : "English");
                         });

// The phase handlers rely on two rules of the dispatch: a listener added while an event is being
// delivered is first called on the next delivery, and adding a registered listener again adds none.
struct PhaseSwapper : rt::EventDispatcher {
    int first{0}, second{0};
    std::shared_ptr<rt::EventDispatcher> timer = std::make_shared<rt::EventDispatcher>();
    // Swaps itself for b on the same event while that event is being delivered, as a phase handler
    // does when its phase ends.
    void a(rt::Event&) {
        ++first;
        timer->removeEventListener("timer", this, &PhaseSwapper::a);
        timer->addEventListener("timer", this, &PhaseSwapper::b);
    }
    void b(rt::Event&) { ++second; }
};

TEST(EscapeDispatch, SwappedHandlerRunsFromTheNextDeliveryAndOnlyOnce) {
    auto swapper = std::make_shared<PhaseSwapper>();
    swapper->timer->addEventListener("timer", swapper.get(), &PhaseSwapper::a);
    // Registered twice on purpose. One call on the first delivery shows that the second
    // registration added nothing, and none on the next shows that a single removal was enough.
    swapper->timer->addEventListener("timer", swapper.get(), &PhaseSwapper::a);
    swapper->timer->dispatchEvent(rt::Event("timer"));
    EXPECT_EQ(swapper->first, 1);
    // b was added during this delivery and must wait for the next one; otherwise one tick would
    // run two phases.
    EXPECT_EQ(swapper->second, 0);
    // a has already added b, so this is a repeat, and b must still run only once below.
    swapper->timer->addEventListener("timer", swapper.get(), &PhaseSwapper::b);
    swapper->timer->dispatchEvent(rt::Event("timer"));
    EXPECT_EQ(swapper->first, 1);
    EXPECT_EQ(swapper->second, 1);
}

} // namespace
