// Clips built from library symbols: frames and labels, children kept across frames, frame scripts
// in the order of the frame loop.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/assets/TestSupport.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

using test::DebugCapture;

// Checks how a clip built from a library symbol moves through its frames: by direct jumps, and by
// the ticks of a stage on a virtual clock. Each fixture test gets a fresh name space and a fresh
// four-frame "Walker", so changes to children and scripts do not leak between tests. The tests
// that tick create the clock first, then its scope, then the stage, and advance time by hand at 10
// frames a second, so 100 ms is one frame.
class ClipTimeline : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks go in before the clip is created, because the library's bitmaps and text
        // fields are built through them; frame 4 expects both "picture" and "note".
        ns.factories().bitmap = [](const BitmapAsset&) { return std::make_shared<Shape>(); };
        ns.factories().textField = [](const TextFieldDef&) { return std::make_shared<Sprite>(); };
        ASSERT_TRUE(ns.loadFolder(test::sampleFolder()).ok());
        walker = ns.create<MovieClip>("Walker");
        ASSERT_TRUE(walker);
    }
    NameSpace ns;
    std::shared_ptr<MovieClip> walker;
};

TEST_F(ClipTimeline, FramesAndLabels) {
    EXPECT_EQ(walker->totalFrames(), 4);
    EXPECT_EQ(walker->currentFrame(), 1);
    EXPECT_EQ(walker->currentLabels(), (std::vector<FrameLabel>{{"walk", 1}, {"rest", 4}}));
    walker->gotoAndStop(2);
    EXPECT_EQ(walker->currentLabel(), "walk");
    // currentLabel reaches back to the nearest label at or before the frame, here "walk" from
    // frame 1, while currentFrameLabel is empty unless the label sits on this very frame.
    EXPECT_EQ(walker->currentFrameLabel(), "");
    walker->gotoAndStop("rest");
    EXPECT_EQ(walker->currentFrame(), 4);
    EXPECT_FALSE(walker->isPlaying());
    // Stepping past the last frame neither wraps nor moves.
    walker->nextFrame();
    EXPECT_EQ(walker->currentFrame(), 4);
    walker->prevFrame();
    EXPECT_EQ(walker->currentFrame(), 3);

    // Capture starts here so that only the three bad jumps are counted. An unknown label leaves
    // the clip where it is, while a number out of range goes to the nearest end: 9 to frame 4, 0
    // to frame 1. Each writes one debug line.
    DebugCapture debug;
    walker->gotoAndPlay("Rest"); // labels are exact
    EXPECT_EQ(walker->currentFrame(), 3);
    walker->gotoAndStop(9);
    EXPECT_EQ(walker->currentFrame(), 4);
    walker->gotoAndStop(0);
    EXPECT_EQ(walker->currentFrame(), 1);
    EXPECT_EQ(debug.lines().size(), 3u);
}

TEST_F(ClipTimeline, ChildrenKeepIdentityAndStateAcrossConsecutiveFrames) {
    auto body = walker->getChildByName("body");
    auto lamp = walker->getChild<MovieClip>("lamp");
    ASSERT_TRUE(body && lamp);
    lamp->gotoAndStop("on");
    // The frames do not take back an alpha set by code while the child lives on, as the check on
    // frame 2 shows.
    body->setAlpha(0.25);
    auto extra = walker->addChild(std::make_shared<Sprite>());

    walker->gotoAndStop(2);
    EXPECT_EQ(walker->getChildByName("body"), body);
    EXPECT_EQ(body->alpha(), 0.25);
    walker->gotoAndStop(3);
    EXPECT_EQ(walker->getChildByName("body"), body);
    EXPECT_EQ(body->x(), 10); // the frame moves it
    EXPECT_EQ(walker->getChildByName("lamp"), lamp);
    EXPECT_EQ(lamp->currentLabel(), "on");

    walker->gotoAndStop("rest");
    EXPECT_FALSE(walker->getChildByName("body"));
    auto sign = walker->getChildByName("sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->x(), 30);
    EXPECT_EQ(sign->scaleX(), 2);
    EXPECT_EQ(sign->alpha(), 0.5);
    EXPECT_EQ(sign->colorTransform().redMultiplier, 0.5);
    EXPECT_EQ(sign->colorTransform().blueOffset, 40);
    EXPECT_EQ(sign->filters().size(), 2u);
    EXPECT_TRUE(walker->getChildByName("picture"));
    EXPECT_TRUE(walker->getChildByName("note"));
    EXPECT_EQ(extra->parent(), walker.get()); // what code added stays
    EXPECT_EQ(walker->getChildIndex(extra.get()), walker->numChildren() - 1);

    walker->gotoAndStop(1);
    auto again = walker->getChildByName("body");
    ASSERT_TRUE(again);
    // The local body still holds the old object, so the new one cannot reuse its address and the
    // comparison is sound. Leaving the frames that place a child ends its identity; coming back
    // builds another.
    EXPECT_NE(again, body);
    EXPECT_EQ(again->x(), 0);
    EXPECT_EQ(walker->getChildIndex(again.get()), 0);
}

TEST_F(ClipTimeline, FrameScriptsRunAfterConstructionBetweenEnterAndExitFrame) {
    VirtualClock clock;
    ClockScope scope(clock);
    auto stage = std::make_shared<Stage>(400, 300, clock);
    stage->setFrameRate(10);
    stage->addChild(walker);

    std::vector<std::string> log;
    auto has = [this](const char* name) { return walker->getChildByName(name) ? "+" : "-"; };
    // The sign shows how far the frame has been built. At "enter 4-" the playhead is already on 4
    // but the sign is not yet placed; by "script 4+" it is.
    walker->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        log.push_back("enter " + std::to_string(walker->currentFrame()) + has("sign"));
    });
    walker->addEventListener(Event::EXIT_FRAME, [&](Event&) { log.push_back("exit"); });
    walker->addFrameScript(1, [&] { log.push_back("script 1"); });
    walker->addFrameScript(4, [&] {
        log.push_back(std::string("script 4") + has("sign"));
        walker->stop();
    });

    // Five ticks: the first stays on frame 1 and runs its script, the next three reach frame 4,
    // and the fifth finds the clip stopped there, so script 4 does not run again.
    clock.advance(500);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 1-", "script 1", "exit", "enter 2-", "exit", "enter 3-",
                                             "exit", "enter 4-", "script 4+", "exit", "enter 4+", "exit"}));

    // From code, a jump builds the frame and runs its script before it returns.
    log.clear();
    walker->gotoAndPlay(1);
    EXPECT_EQ(log, std::vector<std::string>{"script 1"});
    clock.advance(100);
    EXPECT_EQ(walker->currentFrame(), 2);
    EXPECT_TRUE(walker->isPlaying());
}

TEST_F(ClipTimeline, AScriptMayDropTheLastReferenceToItsClip) {
    VirtualClock clock;
    ClockScope scope(clock);
    auto stage = std::make_shared<Stage>(400, 300, clock);
    stage->setFrameRate(10);
    stage->addChild(walker);
    std::weak_ptr<MovieClip> watch = walker;
    // The script removes the stage's reference and then the fixture's, while the clip that owns
    // this closure is still running it. The clip therefore has to outlive the call and be freed
    // afterwards, which the weak pointer checks.
    walker->addFrameScript(2, [this, &stage] {
        stage->removeChild(walker);
        walker.reset();
    });
    // Frame 2 and its script come on the second tick; the third runs with the clip gone.
    clock.advance(300);
    EXPECT_TRUE(watch.expired());
}

TEST(ClipPlain, SingleFrameClipNeedsNoTicksAndCodeClipsWork) {
    VirtualClock clock;
    ClockScope scope(clock);
    auto stage = std::make_shared<Stage>(100, 100, clock);
    stage->setFrameRate(10);
    auto clip = std::make_shared<MovieClip>();
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(clip->currentLabel(), "");
    int runs = 0;
    // The script is added to the frame the clip already stands on, and still runs exactly once
    // over the three ticks.
    clip->addFrameScript(1, [&] { ++runs; });
    clock.advance(300);
    EXPECT_EQ(runs, 1); // a stopped frame's script runs once, when entered
}

} // namespace
} // namespace rt
