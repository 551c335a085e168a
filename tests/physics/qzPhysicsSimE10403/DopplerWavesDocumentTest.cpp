// The wave-front document built from its art in both editions, driven by frame ticks: the fronts'
// spacing at rest and at full speed, Stop, reversal, the fronts leaving, Reset, the street strips,
// ticks off the display, two documents of one bundle, and the slider while stopped.
#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10403/view/Main.h"
#include "physics/qzPhysicsSimE10403/view/Registration.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qzPhysicsSimE10403;

namespace {

using namespace physicstest;

// The full width is kept because the placement checks compare to within 1e-6. Two strips
// overlapping by 8 stand 3335.95 - 8 = 3327.95 apart.
constexpr double STRIP_W = 3335.95;

// Runs frames by hand without moving the virtual clock, so the tests here count ticks, not elapsed
// time.
void ticks(int n) {
    for (int i = 0; i < n; ++i)
        rt::FrameLoop::instance().runFrame();
}

class DopplerWavesDocument : public ::testing::TestWithParam<bool> {
protected:
    // Googletest's ASSERT macros need a function returning void and cannot stand in a constructor.
    // A failed load or create is therefore just recorded here, and each test opens with
    // ASSERT_TRUE(doc) before touching the document.
    DopplerWavesDocument() {
        rt::installStandardFactories(names);
        registerClasses(names, GetParam());
        EXPECT_TRUE(names.loadFolder(std::string(DOPPLER_WAVES_ASSETS_DIR) + (GetParam() ? "/zh" : "/en")));
        doc = make();
        if (doc) {
            host->addChild(doc);
            doc->init();
        }
    }

    // Gives a document that is neither initialised nor on the display. A test wanting either must
    // do it itself, and the first front's tick depends on it.
    std::shared_ptr<Main> make() { return names.create<Main>(packageOf(GetParam()) + ".Main"); }
    ContentRander& scene() { return *doc->content(); }
    // Oldest front first. This is a reference to the live list, so a test comparing across ticks
    // must copy what it needs beforehand.
    const std::deque<std::shared_ptr<Wave>>& fronts() { return scene().layer()->fronts(); }
    std::shared_ptr<qzPhysicsUI::HScrollBar> slider() {
        return std::dynamic_pointer_cast<qzPhysicsUI::HScrollBar>(findDescendant(doc, "speedSlider"));
    }
    // The slider dragged to v: its value and the notification a drag sends.
    void drag(double v) {
        slider()->setValue(v);
        qzPhysicsEvents::ScrollBarEvent e(qzPhysicsEvents::ScrollBarEvent::SCROLL);
        slider()->dispatchEvent(e);
    }
    // The value goes in before start, because start takes the running speed from the slider.
    void runAt(double v) {
        slider()->setValue(v);
        doc->start();
    }
    bool shown(const std::string& name) { return findDescendant(doc, name)->visible(); }
    double originX() { return scene().medium().origin.x; }

    // The clock is declared before the scope that refers to it, and both before the document.
    // Members are destroyed in reverse order, so the clock outlives its users.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
};

TEST_P(DopplerWavesDocument, BuildsWithEveryPartStoppedAndEmpty) {
    ASSERT_TRUE(doc);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_TRUE(shown("start_btn"));
    EXPECT_FALSE(shown("stop_btn"));
    EXPECT_EQ(slider()->value(), 0);
    EXPECT_TRUE(fronts().empty());
    EXPECT_DOUBLE_EQ(scene().medium().growSpeed, 15);
    EXPECT_NEAR(scene().street1()->width(), STRIP_W, 1e-6);
    EXPECT_EQ(scene().layer().get(), scene().childList().back().get()) << "the fronts are drawn on top";
    EXPECT_TRUE(scene().street1()->cacheAsBitmap());
}

TEST_P(DopplerWavesDocument, AtRestTheFrontsAreConcentric120ApartAndTheStreetStaysPut) {
    ASSERT_TRUE(doc);
    ticks(7);
    EXPECT_TRUE(fronts().empty()) << "after init the first front comes on the 8th tick";
    ticks(1);
    ASSERT_EQ(fronts().size(), 1u);
    // Fronts come on ticks 8, 16, 24 and 32, so 24 more ticks make four. Each has grown 8 ticks
    // longer than the next at 15 a tick, which is the 120 checked below.
    ticks(24);
    ASSERT_EQ(fronts().size(), 4u);
    for (std::size_t k = 0; k < fronts().size(); ++k) {
        EXPECT_DOUBLE_EQ(fronts()[k]->nowPos().x, originX());
        if (k > 0) {
            EXPECT_DOUBLE_EQ(fronts()[k - 1]->r() - fronts()[k]->r(), 120);
        }
    }
    EXPECT_DOUBLE_EQ(scene().street1()->x(), 0);
    EXPECT_DOUBLE_EQ(scene().street2()->x(), STREET2_START);
}

TEST_P(DopplerWavesDocument, FullSpeedCrowdsFrontsAheadAndSpreadsThemBehindBothWays) {
    ASSERT_TRUE(doc);
    for (double v : {10.0, -10.0}) {
        // The second direction starts from a fresh document. Otherwise fronts drifting the other
        // way would still be listed and spoil the gaps.
        doc->init();
        runAt(v);
        const double sign = v > 0 ? 1 : -1;
        const double x0 = scene().street1()->x();
        ticks(40);
        EXPECT_DOUBLE_EQ(scene().street1()->x(), x0 - sign * 12.5 * 40) << v;
        ASSERT_GE(fronts().size(), 4u);
        // Neighbours are 8 ticks apart, so their radii differ by 8 * 15 = 120 and their centres by
        // 8 * 9 = 72. Ahead of the source the two subtract to 48, behind it they add to 192.
        // Multiplying by sign lets one formula serve both directions.
        for (std::size_t k = 1; k < fronts().size(); ++k) {
            const Wave& older = *fronts()[k - 1];
            const Wave& younger = *fronts()[k];
            const double aheadGap =
                sign * ((older.nowPos().x + sign * older.r()) - (younger.nowPos().x + sign * younger.r()));
            const double behindGap =
                sign * ((younger.nowPos().x - sign * younger.r()) - (older.nowPos().x - sign * older.r()));
            EXPECT_NEAR(aheadGap, 48, 1e-9) << v;
            EXPECT_NEAR(behindGap, 192, 1e-9) << v;
        }
    }
}

TEST_P(DopplerWavesDocument, StopFreezesEveryFrontsDriftAtOnce) {
    ASSERT_TRUE(doc);
    runAt(10);
    ticks(30);
    doc->stop();
    EXPECT_TRUE(shown("start_btn"));
    std::vector<double> centres, radii;
    for (const auto& f : fronts()) {
        centres.push_back(f->nowPos().x);
        radii.push_back(f->r());
    }
    // Growth goes on after Stop, by 3 * 15 = 45, while the centres hold still. Tick 32 falls
    // within these three, so a new front may join at the back. The loop therefore runs over the
    // recorded fronts, whose indices are unchanged.
    ticks(3);
    for (std::size_t k = 0; k < centres.size(); ++k) {
        EXPECT_DOUBLE_EQ(fronts()[k]->nowPos().x, centres[k]);
        EXPECT_DOUBLE_EQ(fronts()[k]->r(), radii[k] + 45);
    }
    EXPECT_EQ(slider()->value(), 10) << "the slider keeps its value";
}

TEST_P(DopplerWavesDocument, ReversingTheSliderFlipsEveryFrontOnScreen) {
    ASSERT_TRUE(doc);
    runAt(10);
    ticks(30);
    std::vector<double> centres;
    for (const auto& f : fronts())
        centres.push_back(f->nowPos().x);
    // The fronts take their drift from the scene's medium on each tick and keep none of their own.
    // Those sent out under -9 a tick therefore move by +9 on the very next one.
    drag(-10);
    ticks(1);
    for (std::size_t k = 0; k < centres.size(); ++k)
        EXPECT_DOUBLE_EQ(fronts()[k]->nowPos().x, centres[k] + 9);
}

TEST_P(DopplerWavesDocument, AtMostTheOldestFrontLeavesInATickBeyondItsOwnSidesLimit) {
    ASSERT_TRUE(doc);
    runAt(10);
    int heldBack = 0;
    for (int tick = 0; tick < 600; ++tick) {
        if (tick == 150) drag(-10);
        if (tick == 300) drag(3);
        // A copy, since the tick changes the list itself. The two drags come before it, so the
        // moveSpeed read below is the one this tick will use.
        const auto before = fronts();
        // Where the oldest front stands after this tick's step (a front let go may be reused at once).
        const double x = before.empty() ? 0 : before.front()->nowPos().x + scene().medium().moveSpeed;
        const double r = before.empty() ? 0 : before.front()->r() + GROW_SPEED;
        ticks(1);
        const auto& after = fronts();
        // Counts the leading entries of the old list that are gone from the front of the new one.
        // If the new list is empty, the whole old list counts as gone.
        std::size_t left = 0;
        while (left < before.size() && (after.empty() || before[left] != after.front()))
            ++left;
        EXPECT_LE(left, 1u) << tick;
        // A front centred left of the origin goes when its right edge passes MAX_X; one at or
        // right of the origin goes when its left edge passes 0.
        if (left == 1) {
            EXPECT_TRUE(x < originX() ? x + r > MAX_X : x - r < 0) << tick;
        }
        // Adds one for each younger front that is already out but still listed, on each tick, so a
        // front that waits long is counted many times.
        for (std::size_t k = 1; k < after.size(); ++k)
            heldBack += after[k]->isOutStage();
    }
    EXPECT_GT(heldBack, 0) << "some younger front waited behind the oldest";
}

TEST_P(DopplerWavesDocument, ResetWhileRunningStopsEmptiesAndTheNextFrontComesOnTheEighthTick) {
    ASSERT_TRUE(doc);
    runAt(10);
    ticks(20);
    int notes = 0;
    // Listens from here on, so that only a notification sent by the reset itself would be counted.
    slider()->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, [&](rt::Event&) { ++notes; });
    doc->resetAll();
    EXPECT_EQ(notes, 0);
    EXPECT_EQ(slider()->value(), 0);
    EXPECT_TRUE(shown("start_btn"));
    EXPECT_FALSE(shown("stop_btn"));
    EXPECT_TRUE(fronts().empty());
    EXPECT_EQ(scene().medium().moveSpeed, 0);
    // Twenty ticks had left the emission counter in mid-cycle. A full wait of eight shows that the
    // reset restarts it.
    ticks(7);
    EXPECT_TRUE(fronts().empty());
    ticks(1);
    EXPECT_EQ(fronts().size(), 1u);
}

TEST_P(DopplerWavesDocument, StripsLeapfrogWithEightPointsOverlapBothWays) {
    ASSERT_TRUE(doc);
    for (double v : {10.0, -10.0}) {
        doc->init();
        EXPECT_DOUBLE_EQ(scene().street2()->x(), STREET2_START);
        runAt(v);
        int swaps = 0;
        double last = scene().street1()->x();
        // At 12.5 a tick, 700 ticks cover 8750 points. Strip 1 leaps once it has crossed its first
        // stretch and then after each further 3327.95, so at least two leaps fit in either
        // direction.
        for (int tick = 0; tick < 700; ++tick) {
            ticks(1);
            const double x1 = scene().street1()->x(), x2 = scene().street2()->x();
            // With the distance fixed at less than one width, no gap can open between the strips.
            // The two edge checks that follow are then enough to prove the scene covered.
            EXPECT_NEAR(std::abs(x1 - x2), STRIP_W - 8, 1e-6) << tick;
            EXPECT_LE(std::min(x1, x2), 0) << "the street covers the scene's left edge";
            EXPECT_GE(std::max(x1, x2) + STRIP_W, MAX_X) << "and its right";
            // An ordinary step is 12.5 and a leap about 3300, so a threshold of 100 tells them
            // apart.
            swaps += std::abs(x1 - last) > 100;
            last = x1;
        }
        EXPECT_GE(swaps, 2) << v;
    }
}

TEST_P(DopplerWavesDocument, FrameTicksReachADocumentOffTheDisplay) {
    ASSERT_TRUE(doc);
    // Made without init, so its emission counter still has its constructed value and the first
    // tick already sends a front, not the eighth.
    auto offDisplay = make();
    ASSERT_TRUE(offDisplay);
    ASSERT_EQ(offDisplay->stage(), nullptr);
    ticks(1);
    EXPECT_EQ(offDisplay->content()->layer()->fronts().size(), 1u)
        << "from construction a front comes at once";
}

TEST_P(DopplerWavesDocument, TwoDocumentsOfOneBundleNeverDriftEachOthersFronts) {
    ASSERT_TRUE(doc);
    auto other = make();
    ASSERT_TRUE(other);
    other->init();
    // Only the fixture's document runs; the other stays stopped. A medium shared through the
    // common name space would drag the other's fronts off their origin too.
    runAt(10);
    ticks(30);
    for (const auto& f : other->content()->layer()->fronts())
        EXPECT_DOUBLE_EQ(f->nowPos().x, other->content()->medium().origin.x);
    EXPECT_LT(fronts().front()->nowPos().x, originX());
}

TEST_P(DopplerWavesDocument, MovingTheSliderWhileStoppedChangesNothingUntilStart) {
    ASSERT_TRUE(doc);
    drag(6);
    EXPECT_EQ(scene().medium().moveSpeed, 0);
    EXPECT_EQ(scene().streetSpeed(), 0);
    doc->start();
    EXPECT_TRUE(shown("stop_btn"));
    // The drift is -0.9 times the slider value: 6 gives -5.4, and -2.5 gives 2.25. Once running, a
    // drag takes effect without a new start.
    EXPECT_NEAR(scene().medium().moveSpeed, -5.4, 1e-12);
    drag(-2.5);
    EXPECT_NEAR(scene().medium().moveSpeed, 2.25, 1e-12);
    doc->stop();
    drag(8);
    EXPECT_EQ(scene().medium().moveSpeed, 0);
}

TEST_P(DopplerWavesDocument, SpeedSetterAndWaveShapeTouchNoFront) {
    ASSERT_TRUE(doc);
    runAt(10);
    // The setter's 100 reads back as 5, while the drift stays at the -9 that the slider gave.
    scene().setSpeed(100);
    EXPECT_DOUBLE_EQ(scene().speed(), 5);
    EXPECT_DOUBLE_EQ(scene().medium().moveSpeed, -9);
    EXPECT_EQ(scene().layer()->shapePool().freeCount(), 10u);
    // The shape gets a medium of its own, apart from the document's, so its steps can be worked
    // out by hand.
    auto medium = std::make_shared<WaveMedium>(WaveMedium{-9, {100, 50}, 15});
    WaveShape shape(medium);
    shape.reset();
    EXPECT_EQ(shape.scaleX(), 0);
    shape.update();
    shape.update();
    // Two updates grow it by 2 * 15 = 30, a scale of 0.03, and drift it by 2 * -9, from 100 to 82.
    // The drift is horizontal, so y stays at 50.
    EXPECT_DOUBLE_EQ(shape.scaleX(), 0.03);
    EXPECT_DOUBLE_EQ(shape.scaleY(), 0.03);
    EXPECT_DOUBLE_EQ(shape.x(), 82);
    EXPECT_DOUBLE_EQ(shape.y(), 50);
}

INSTANTIATE_TEST_SUITE_P(Editions, DopplerWavesDocument, ::testing::Values(false, true),
                         [](const auto& edition) {
                             // The name follows the same flag that picks the "/zh" or "/en" folder
                             // in the fixture.
                             return std::string(edition.param ? "Chinese" : "English");
                         });

} // namespace
