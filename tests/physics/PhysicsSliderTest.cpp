// The sliders on a stage, built from the test library: drags, ends, release, writes by code,
// changeValue, the vertical cut, the shared vertical range, greying out and leaving the stage.
#include "support/PhysicsTestSupport.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/UIController.h"
#include "physics/qzPhysicsUI/VScrollBar.h"
#include "runtime/display/Sprite.h"

#include <set>

using qzPhysicsEvents::ScrollBarEvent;
using qzPhysicsUI::HScrollBar;
using qzPhysicsUI::VScrollBar;

namespace {

// The slider sits at (100, 100) in a holder on the stage; the knob is 18.8 by 10, the travel 100.
class PhysicsSlider : public physicstest::ControlsScene {
protected:
    // The holder stays at the stage's origin, so a knob at x lies at 100 + x on the stage. The
    // pointer positions in the tests below are built on that.
    PhysicsSlider() {
        stage->addChild(holder);
        holder->addChild(bar);
        bar->setX(100);
        bar->setY(100);
        for (const char* type : {ScrollBarEvent::SCROLL, ScrollBarEvent::SCROLL_FINISH})
            bar->addEventListener(type, [this](rt::Event& e) {
                // The value is read while the event is being sent, so `values` shows what a
                // listener would see at that moment, in step with `log`.
                log.push_back(e.type());
                values.push_back(bar->value());
            });
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(log.begin(), log.end(), type));
    }
    // Presses the knob at its middle and moves by dx.
    void grab() { input.press(100 + bar->node()->x() + 9, 105); }

    std::shared_ptr<rt::Sprite> holder = std::make_shared<rt::Sprite>();
    std::shared_ptr<HScrollBar> bar = make<HScrollBar>("TestHScrollBar");
    std::vector<std::string> log;
    std::vector<double> values;
};

TEST_F(PhysicsSlider, SteppedDragSendsOnEveryMoveAlsoOnTheSameStep) {
    bar->init(0, 0.7, 0.01);
    bar->setValue(0.4);
    grab();
    // The value 0.4 of 0.7 lies at 400 / 7 of the 100 travel. One step is 100 / 70, about 1.43, so
    // offsets up to 0.3 stay within half a step and the knob snaps back to the same place. A
    // stepped drag goes by the pointer itself, not by where the knob was grasped.
    for (double dx : {0.1, 0.2, -0.1, 0.3})
        input.move(100 + 400.0 / 7 + dx, 105);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 4);
    for (double v : values)
        EXPECT_EQ(v, 0.4);
}

TEST_F(PhysicsSlider, TheEndsGiveExactlyTheRangeAndTheKeplerCopyReads71Values) {
    bar->init(0, 0.7, 0.01);
    grab();
    input.move(900, 105);
    // Compared exactly: the end has to be the very double given to init(), not a value close to
    // it.
    EXPECT_EQ(bar->value(), 0.7);
    EXPECT_EQ(bar->node()->x(), 100);
    input.move(-50, 105);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->node()->x(), 0);
    // A set of doubles keeps two results apart even if they differ in the last bit, so its size
    // also shows that each step reads the same from wherever the pointer reaches it.
    std::set<double> seen;
    // Moving by 0.05 is far finer than the 1.43 of one step, so the sweep touches each of the 71
    // values from 0 to 0.7.
    for (double px = 0; px <= 100; px += 0.05) {
        input.move(100 + px, 105);
        seen.insert(bar->value());
    }
    EXPECT_EQ(seen.size(), 71u);
    for (double v : seen)
        EXPECT_EQ(v, std::floor(v * 100 + 0.5) / 100) << v;
    EXPECT_EQ(*seen.rbegin(), 0.7);
}

TEST_F(PhysicsSlider, ReleaseSendsOneFinishAndNoScroll) {
    bar->init(0, 0.7, 0.01);
    grab();
    input.move(130, 105);
    // Clearing the log here leaves just what the release sends. It happens at y 300, away from the
    // slider, and must still end the drag.
    log.clear();
    input.release(130, 300);
    EXPECT_EQ(log, std::vector<std::string>{ScrollBarEvent::SCROLL_FINISH});
    // The drag is over, so a further move and release leave the single entry alone.
    input.move(160, 105);
    input.release(160, 105);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PhysicsSlider, WriteByCodeSendsNothingMovesUnclampedAndRedrawsTheFill) {
    bar->init(0, 0.7, 0.01);
    bar->setValue(0.35);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(bar->node()->x(), 50);
    // The fill reaches the knob's far edge: its width of 18.8 plus its position of 50.
    EXPECT_DOUBLE_EQ(bar->fillContainer()->graphics().bounds(false).width, 18.8 + 50);
    // Twice the maximum puts the knob at 200, past the 100 travel: setValue() takes the value as
    // given, where a drag stops at the ends.
    bar->setValue(1.4);
    EXPECT_DOUBLE_EQ(bar->node()->x(), 200);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsSlider, ChangeValueSendsAtEitherEnd) {
    // The escape-velocity range: 1 to 60 in steps of 0.1.
    bar->init(1, 60, 0.1);
    // This is less than one step of 0.1 below 60, so the increase has to stop at the end instead
    // of reaching 60.05.
    bar->setValue(59.95);
    bar->changeValue(true);
    EXPECT_EQ(bar->value(), 60);
    bar->changeValue(true);
    EXPECT_EQ(bar->value(), 60);
    bar->setValue(1);
    bar->changeValue(false);
    EXPECT_EQ(bar->value(), 1);
    // Each of the three calls sends, also the two that found the value already at its end.
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 3);
}

TEST_F(PhysicsSlider, FreeDragFollowsThePointerAndATickSendsOnlyAfterTheKnobMoved) {
    bar->init(0, 10);
    // At 10 frames a second one tick takes 100 ms, so the advances below are three ticks and one
    // tick.
    stage->setFrameRate(10);
    input.press(105, 105); // grasped 5 into the knob
    input.move(135, 107);
    // The grasp is kept in a free drag: 135 - 100 - 5 = 30, which is 3 on a range of 10 over a
    // travel of 100.
    EXPECT_DOUBLE_EQ(bar->node()->x(), 30);
    EXPECT_DOUBLE_EQ(bar->value(), 3);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 1);
    // Three ticks pass with the knob held still and add no event.
    clock.advance(300);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 1);
    // Writing a value moves the held knob to 50 without sending; the next tick notices the move
    // and sends once.
    bar->setValue(5);
    clock.advance(100);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 2);
    input.release(135, 107);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL_FINISH), 1);
}

TEST_F(PhysicsSlider, AReleaseAfterTheModuleLeftTheStageEndsTheDrag) {
    bar->init(0, 10);
    input.press(105, 105);
    input.move(120, 105);
    // The slider goes off the stage with the knob still held. The release must reach it all the
    // same, or the stage would keep it as its drag target.
    stage->removeChild(holder);
    input.release(400, 400);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL_FINISH), 1);
    EXPECT_FALSE(bar->dragging());
    EXPECT_EQ(stage->dragTarget(), nullptr);
    log.clear();
    input.move(300, 300);
    input.release(300, 300);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsSlider, AGreyedSliderLetsThePointerThroughUntilEnabledAgain) {
    bar->init(0, 10);
    auto below = std::make_shared<rt::Sprite>();
    below->graphics().beginFill(0);
    below->graphics().drawRect(0, 0, 400, 400);
    // Index 0 puts this sheet behind the slider, covering the same spot, so it becomes the target
    // as soon as the slider stops taking the pointer.
    holder->addChildAt(below, 0);
    qzPhysicsUI::UIController::enableDisplayObject(*bar, false);
    EXPECT_EQ(input.hitTarget(105, 105), below);
    input.press(105, 105);
    input.move(150, 105);
    input.release(150, 105);
    EXPECT_TRUE(log.empty());
    qzPhysicsUI::UIController::enableDisplayObject(*bar, true);
    EXPECT_EQ(input.hitTarget(105, 105), bar->node());
    // The ignored press left the knob where it was, so the grab finds it at the start of the
    // track.
    grab();
    input.move(150, 105);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 1);
}

TEST_F(PhysicsSlider, ScrollIsHeardOnTheSliderAndInCaptureButDoesNotBubble) {
    bar->init(0, 10);
    int bubbled = 0, captured = 0;
    holder->addEventListener(ScrollBarEvent::SCROLL, [&](rt::Event&) { ++bubbled; });
    // An event that does not bubble still passes its ancestors on the way down, so a capture
    // listener on the holder hears it.
    holder->addEventListener(
        ScrollBarEvent::SCROLL, [&](rt::Event&) { ++captured; }, rt::Phase::Capture);
    bar->changeValue(true);
    EXPECT_EQ(bubbled, 0);
    EXPECT_EQ(captured, 1);
    EXPECT_EQ(count(ScrollBarEvent::SCROLL), 1);
}

// The black-body copy: 3000 to 10000 in steps of 25 on a 100-high track.
class PhysicsVSlider : public physicstest::ControlsScene {
protected:
    // There is no holder here: the slider lies directly on the stage, and init() runs before the
    // listeners are added.
    PhysicsVSlider() {
        stage->addChild(bar);
        bar->setX(100);
        bar->setY(100);
        bar->init(3000, 10000, 25);
        bar->addEventListener(ScrollBarEvent::SCROLL,
                              [this](rt::Event&) { log.push_back(ScrollBarEvent::SCROLL); });
        bar->addEventListener(ScrollBarEvent::SCROLL_FINISH,
                              [this](rt::Event&) { log.push_back(ScrollBarEvent::SCROLL_FINISH); });
    }
    std::shared_ptr<VScrollBar> bar = make<VScrollBar>("TestVScrollBar");
    std::vector<std::string> log;
};

TEST_F(PhysicsVSlider, EveryMultipleOf25RoundTripsAndChangeValueWalksTheWholeRange) {
    int failures = 0;
    // These are 281 values, each compared exactly, so a value that came back slightly low and was
    // cut to the step below would count as a failure.
    for (int v = 3000; v <= 10000; v += 25) {
        bar->setValue(v);
        if (bar->value() != v) ++failures;
    }
    EXPECT_EQ(failures, 0);
    bar->setValue(3000);
    // From 3000 to 10000 takes 280 steps; the other 20 calls stay at the end and still send, which
    // gives 300 events.
    for (int i = 0; i < 300; ++i)
        bar->changeValue(true);
    EXPECT_EQ(bar->value(), 10000);
    EXPECT_EQ(log.size(), 300u);
}

TEST_F(PhysicsVSlider, DragFollowsThePointerBetweenStepsAndTheReleaseRedrawsTheFill) {
    bar->setValue(6500);
    double knobY = bar->node()->y();
    // The knob extends upward from its y, so a point inside it lies above that y. At 6500,
    // halfway, the y is 59.4.
    input.press(105, 100 + knobY - 5);
    // A move of 0.1 on a travel of 81.2 is worth about 8.6 of the 7000 range. The knob follows it,
    // but the value is cut down to 6500.
    input.move(105, 100 + knobY - 5 - 0.1);
    EXPECT_DOUBLE_EQ(bar->node()->y(), knobY - 0.1);
    EXPECT_EQ(bar->value(), 6500);
    input.move(105, -500);
    EXPECT_DOUBLE_EQ(bar->node()->y(), 18.8);
    EXPECT_EQ(bar->value(), 10000);
    input.release(105, -500);
    EXPECT_EQ(log, (std::vector<std::string>{ScrollBarEvent::SCROLL, ScrollBarEvent::SCROLL,
                                             ScrollBarEvent::SCROLL_FINISH}));
    EXPECT_DOUBLE_EQ(bar->fillContainer()->graphics().bounds(false).height, 100);
    // The negative scale turns the fill over, so that it rises from the foot.
    EXPECT_LT(bar->fillContainer()->scaleY(), 0);
}

TEST_F(PhysicsVSlider, OneModuleCopySharesItsRangeAndAnotherKeepsItsOwn) {
    // Made from the same name space, the second bar already has the first one's range without an
    // init() of its own; calling init() on it changes both.
    auto second = make<VScrollBar>("TestVScrollBar");
    EXPECT_EQ(second->MAX_VALUE(), 10000);
    second->init(0, 100, 1);
    EXPECT_EQ(bar->MAX_VALUE(), 100);
    VScrollBar otherEdition;
    EXPECT_EQ(otherEdition.MAX_VALUE(), 0);
}

TEST_F(PhysicsVSlider, AReadOrWriteBeforeInitGivesTheMinimumWithADebugLine) {
    // A range of its own is needed here, since the fixture has already initialised the shared one.
    VScrollBar fresh(qzPhysicsUI::VScrollBarSettings{std::make_shared<qzPhysicsUI::VScrollBarRange>()});
    EXPECT_EQ(fresh.value(), 0);
    fresh.setValue(50);
    EXPECT_TRUE(debug.contains("before init"));
    HScrollBar freshH;
    EXPECT_EQ(freshH.value(), 0);
    freshH.setValue(3);
    EXPECT_TRUE(debug.contains("empty range"));
}

} // namespace
