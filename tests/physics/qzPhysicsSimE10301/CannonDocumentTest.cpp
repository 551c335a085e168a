// The cannon document built from its art in both editions and driven by frame ticks: arming, whole
// shots to their stop with the trail they leave, the speed held from the first step, the fire button
// in flight and after a stop, the slider's text and grey-out, init(), and the stage frame rate.
#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10301/view/NewtMtn.h"
#include "physics/qzPhysicsSimE10301/view/Registration.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

using namespace qzPhysicsSimE10301;

namespace {

using namespace physicstest;

// Drives the cannon document by running frames of the shared frame loop and reads its state from
// its accessors and its named parts. After init() the document is cleared; the next tick arms it,
// the one after places the ball, and a fire press launches the shot, which takes one step per tick
// until it stops. A press in flight or after a stop clears the shot instead of firing, and a
// further tick arms it again. The host's rate of 30 differs from the 24 that the document sets, so
// a rate put back can be told from one left alone.
constexpr double HOST_RATE = 30;

// Calls the frame loop directly and leaves the virtual clock where it is: the tests count frames,
// not milliseconds.
void ticks(int n) {
    for (int i = 0; i < n; ++i)
        rt::FrameLoop::instance().runFrame();
}

// The parameter picks the edition: true for Chinese, false for English. It decides the registered
// package, the asset folder and the class name that make() asks for.
class CannonDocument : public ::testing::TestWithParam<bool> {
protected:
    CannonDocument() {
        rt::installStandardFactories(names);
        // Set before the document is added, because adding it remembers the stage's rate and
        // replaces it.
        stage->setFrameRate(HOST_RATE);
        stage->addChild(host);
        registerClasses(names, GetParam());
        EXPECT_TRUE(names.loadFolder(std::string(CANNON_ASSETS_DIR) + (GetParam() ? "/zh" : "/en")));
        doc = make();
        // Assertions that end a test cannot be used in a constructor, so a failed build is skipped
        // here and the tests begin by asserting on doc.
        if (doc) {
            host->addChild(doc);
            doc->init();
        }
    }
    // Clears the shared pointer while `names` is still alive, so the next test cannot meet a
    // destroyed name space.
    ~CannonDocument() override { qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr); }

    std::shared_ptr<NewtMtn> make() { return names.create<NewtMtn>(packageOf(GetParam()) + ".NewtMtn"); }
    // Gives null when no part has that name or the part is of another type; the helpers below
    // dereference the result unchecked, so doc must exist first.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findDescendant(doc, name));
    }
    std::shared_ptr<qzPhysicsUI::HScrollBar> slider() const {
        return part<qzPhysicsUI::HScrollBar>("slider");
    }
    std::string speedText() const { return part<rt::TextField>("speed_txt")->text(); }
    int fireFrame() const { return part<rt::MovieClip>("fire_mc")->currentFrame(); }
    bool ballShown() const { return part("ball_1")->visible(); }
    rt::Point ball() const { return {part("ball_1")->x(), part("ball_1")->y()}; }
    // Grey takes both a dead mouse and a filter. sliderEnabled() wants neither, so it is not the
    // plain opposite: a slider with just one of the two fails both.
    bool sliderGrey() const { return !slider()->mouseEnabled() && !slider()->filters().empty(); }
    bool sliderEnabled() const { return slider()->mouseEnabled() && slider()->filters().empty(); }
    // The slider dragged to s: its value and the notification a drag sends.
    void drag(double s) {
        slider()->setValue(s);
        qzPhysicsEvents::ScrollBarEvent e(qzPhysicsEvents::ScrollBarEvent::SCROLL);
        slider()->dispatchEvent(e);
    }
    // The trail's squares: one filled rectangle each.
    int squares() const {
        int n = 0;
        for (const auto& c : doc->square()->graphics().commands())
            n += std::holds_alternative<rt::gfx::BeginFill>(c) ? 1 : 0;
        return n;
    }
    // Frame ticks from the fire press until the shot stops; -1 when it has not stopped after `limit`.
    int flyToStop(int limit = 2000) {
        // Call it after fire(), since a document that is not going would count as stopped at once.
        // Ticks run before the call are not in the result.
        for (int k = 1; k <= limit; ++k) {
            ticks(1);
            if (!doc->go()) return k;
        }
        return -1;
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    // The stage takes the clock at construction, so the clock has to be declared above it.
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<NewtMtn> doc;
};

TEST_P(CannonDocument, BuildsAndArmsOnTheNextTickAtTwoPointFive) {
    ASSERT_TRUE(doc);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_EQ(speedText(), "2.5");
    EXPECT_EQ(slider()->value(), 2.5);
    EXPECT_EQ(fireFrame(), 1);
    EXPECT_FALSE(ballShown());
    EXPECT_FALSE(doc->go());
    // The first tick arms: go is set while fiered stays false, and the speed is read, 2.5 in the
    // text giving 2.0.
    ticks(1);
    EXPECT_TRUE(doc->go());
    EXPECT_FALSE(doc->fiered());
    EXPECT_EQ(doc->v_0(), 2.0);
    // The ball takes its launch place one tick after arming, which is why the tests run two ticks
    // before firing.
    ticks(1);
    EXPECT_EQ(ball().x, ballPosition(angle_0, r_0).x);
    EXPECT_EQ(ball().y, ballPosition(angle_0, r_0).y);
}

TEST_P(CannonDocument, ShotAtTwoPointFiveHitsOnStep14WithASquareForEveryStepButTheFirst) {
    ASSERT_TRUE(doc);
    ticks(2);
    doc->fire();
    EXPECT_TRUE(ballShown());
    EXPECT_EQ(doc->getChildIndex(part("ball_1").get()), doc->numChildren() - 1) << "the ball is drawn on top";
    EXPECT_EQ(doc->getChildIndex(doc->square().get()), doc->numChildren() - 2) << "the trail just below it";
    ticks(1);
    EXPECT_EQ(squares(), 0) << "the first step starts from the launch point";
    // Taken before the next tick, because the second step draws its square at the place where the
    // first one left the ball.
    const rt::Point afterFirstStep = ballPosition(doc->orbit().theta, doc->orbit().r);
    ticks(1);
    ASSERT_EQ(squares(), 1);
    // Holds a reference to the surface's commands; it is read before further ticks add to them.
    const auto& commands = doc->square()->graphics().commands();
    const auto corner = std::find_if(commands.begin(), commands.end(), [](const rt::gfx::Command& c) {
        return std::holds_alternative<rt::gfx::MoveTo>(c);
    });
    ASSERT_NE(corner, commands.end());
    EXPECT_EQ(std::get<rt::gfx::MoveTo>(*corner).p.x, afterFirstStep.x) << "top-left at the ball's place";
    EXPECT_EQ(std::get<rt::gfx::MoveTo>(*corner).p.y, afterFirstStep.y);
    EXPECT_EQ(std::get<rt::gfx::BeginFill>(commands.front()).style.color, TRAIL_COLOUR);

    // Two steps ran above, so 12 more make 14; with no square for the first step, 13 remain.
    EXPECT_EQ(flyToStop(), 12) << "stopped on step 14";
    EXPECT_EQ(squares(), 13);
    EXPECT_NEAR(doc->orbit().theta, 0.26, 0.005);
    // A copy, so the later ticks have something unchanged to be compared with.
    const Orbit stopped = doc->orbit();
    ticks(30);
    EXPECT_EQ(doc->orbit().theta, stopped.theta) << "the ball stays where it hit";
    EXPECT_EQ(squares(), 13) << "and so does the trail";
    EXPECT_TRUE(ballShown());
    // The button stays on its second frame after the stop, until a press or init() clears the
    // shot.
    EXPECT_EQ(fireFrame(), 2);
}

TEST_P(CannonDocument, OrbitsFromEightAndStopsWithTheTrailOff) {
    ASSERT_TRUE(doc);
    struct Case {
        double s;
        int steps;
    };
    for (const Case c : {Case{7.9, 63}, Case{8.0, 140}, Case{10.5, 665}}) {
        // init() wipes the last trail and sets the speed back to 2.5, so the drag has to follow
        // it.
        doc->init();
        drag(c.s);
        ticks(2);
        doc->fire();
        EXPECT_EQ(flyToStop(), c.steps) << c.s;
        EXPECT_EQ(squares(), c.steps - 1) << c.s;
        // Below 8 the ball hits and the trail flag is still on; from 8 it comes round and the flag
        // ends off.
        EXPECT_EQ(doc->lineStr(), c.s < 8) << c.s << ": the trail stops only once around";
    }
}

TEST_P(CannonDocument, SpeedIsReadUntilTheFirstStepAndHeldAfterIt) {
    ASSERT_TRUE(doc);
    ticks(2);
    doc->fire();
    // The text is written directly because the slider is grey by now; the document reads its speed
    // from this field, not from the slider.
    part<rt::TextField>("speed_txt")->setText("8");
    // The first step reads the text once more, 8 giving 7.5, and the speed is fixed from then on.
    ticks(1);
    EXPECT_EQ(doc->v_0(), 7.5) << "a change before the first step counts";
    part<rt::TextField>("speed_txt")->setText("10.5");
    ticks(5);
    EXPECT_EQ(doc->v_0(), 7.5) << "after it the shot keeps its speed";
}

TEST_P(CannonDocument, FirePressInFlightOrAfterAStopClearsAndRearms) {
    ASSERT_TRUE(doc);
    for (int flight : {5, 40}) { // in flight; after the stop on step 14
        doc->init();
        ticks(2);
        doc->fire();
        ticks(flight);
        // After 5 ticks go is still true, after 40 the shot has long stopped; both must take the
        // clearing branch and not launch again.
        doc->fire();
        EXPECT_FALSE(doc->go());
        EXPECT_EQ(fireFrame(), 1);
        EXPECT_FALSE(ballShown());
        EXPECT_EQ(squares(), 0);
        EXPECT_TRUE(sliderEnabled());
        // One tick arms without firing and puts the orbit back to its starting angle and radius.
        ticks(1);
        EXPECT_TRUE(doc->go());
        EXPECT_FALSE(doc->fiered());
        EXPECT_EQ(doc->orbit().theta, angle_0);
        EXPECT_EQ(doc->orbit().r, r_0);
        ticks(1);
        doc->fire();
        // Two steps leave one square, which shows that the old trail is gone and the count starts
        // afresh.
        ticks(2);
        EXPECT_TRUE(doc->fiered()) << "a further press fires";
        EXPECT_EQ(squares(), 1);
    }
}

TEST_P(CannonDocument, SpeedTextIsTheShortestDecimalOfTheSlider) {
    ASSERT_TRUE(doc);
    struct Case {
        double s;
        const char* text;
    };
    // A whole number has no trailing ".0", and 7.9 must not show the digits of its inexact binary
    // value.
    for (const Case c : {Case{3, "3"}, Case{2.5, "2.5"}, Case{7.9, "7.9"}, Case{10.5, "10.5"}}) {
        drag(c.s);
        EXPECT_EQ(speedText(), c.text);
    }
    ticks(1);
    // The last case left 10.5 in the text, and the arming tick turns it into 10.275.
    EXPECT_EQ(doc->v_0(), 10.275);
}

TEST_P(CannonDocument, SliderIsGreyFromFireToClearAndAfterInitEnabled) {
    ASSERT_TRUE(doc);
    EXPECT_TRUE(sliderEnabled());
    ticks(2);
    doc->fire();
    EXPECT_TRUE(sliderGrey());
    ticks(30);
    EXPECT_TRUE(sliderGrey()) << "still grey after the stop";
    doc->fire();
    EXPECT_TRUE(sliderEnabled());
    // Pressed with no tick since the clear, so the document is not armed yet; the slider turns
    // grey all the same.
    doc->fire();
    EXPECT_TRUE(sliderGrey());
    doc->init();
    EXPECT_TRUE(sliderEnabled());
}

TEST_P(CannonDocument, InitInFlightStopsClearsAndPutsTheSpeedBack) {
    ASSERT_TRUE(doc);
    // Any speed other than 2.5 will do, so that the reset shows; ten steps are far from a stop at
    // this speed, as 8.0 already takes 140.
    drag(9);
    ticks(2);
    doc->fire();
    ticks(10);
    doc->init();
    EXPECT_FALSE(doc->go());
    EXPECT_EQ(fireFrame(), 1);
    EXPECT_EQ(squares(), 0);
    EXPECT_FALSE(ballShown());
    EXPECT_EQ(speedText(), "2.5");
    EXPECT_EQ(slider()->value(), 2.5);
    ticks(1);
    EXPECT_TRUE(doc->go());
    EXPECT_EQ(doc->v_0(), 2.0);
}

TEST_P(CannonDocument, AddingSetsTwentyFourAndInitPutsBackOnlyARememberedRate) {
    ASSERT_TRUE(doc);
    EXPECT_EQ(stage->frameRate(), HOST_RATE) << "init() after the add";
    EXPECT_EQ(doc->sFrameRate(), HOST_RATE);
    // The fixture's own pointer keeps the document alive while it is off the stage.
    host->removeChild(doc);
    stage->setFrameRate(40);
    host->addChild(doc);
    // Adding it again remembers the new rate of 40 and sets 24; the init() below puts back 40, not
    // the earlier 30.
    EXPECT_EQ(stage->frameRate(), 24);
    doc->init();
    EXPECT_EQ(stage->frameRate(), 40);
    // A document never added has no rate to put back: its init() leaves the stage's rate alone.
    auto fresh = make();
    ASSERT_TRUE(fresh);
    // Zero stands for no remembered rate.
    EXPECT_EQ(fresh->sFrameRate(), 0);
    fresh->init();
    EXPECT_EQ(stage->frameRate(), 40);
}

TEST_P(CannonDocument, UnreadableSpeedTextKeepsTheSpeedWithADebugLine) {
    ASSERT_TRUE(doc);
    // This tick reads the good text first, so there is a speed of 2.0 to keep when the next one
    // cannot be read.
    ticks(1);
    part<rt::TextField>("speed_txt")->setText("fast");
    ticks(1);
    EXPECT_EQ(doc->v_0(), 2.0);
    EXPECT_TRUE(debug.contains("not a speed"));
}

INSTANTIATE_TEST_SUITE_P(Editions, CannonDocument, ::testing::Values(false, true),
                         [](const auto& chinese) { return chinese.param ? "Chinese" : "English"; });

} // namespace
