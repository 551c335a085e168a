// Timelines: paused until played, tweens at offsets, callbacks at their times, pause and clear.
#include "TweenTestSupport.h"

using namespace tweentest;
using rt::Prop;

namespace {

// Drives timelines by advancing a virtual clock and reading the objects their tweens write to. A
// timeline is filled through add() and call() while it is paused, and play() then sets it going.
// Offsets and durations are in seconds but the clock advances in milliseconds, so an offset of 1
// is reached 1000 ms after play(). The fixture gives each test its own clock and engine.
class TweenTimeline : public TweenFixture {};

TEST_F(TweenTimeline, RunsTweensAtOffsetsAndCallbacksAtTheirTimesOncePlayed) {
    auto rods = box(), light = box();
    std::vector<double> calls;
    auto t = rt::Timeline::create();
    t->add(0, rods, 6, {{Prop::Y, 460}});
    t->add(1, light, 6, {{Prop::Alpha, 0}});
    t->add(1, rods, 12, rt::TweenVars{}.tint(0x0099FF, 0.6));
    t->call(6, [&] { calls.push_back(clock.now()); });
    // Added after the callback for 6 but due before it: callbacks run by time, not in the order
    // they were added.
    t->call(2.5, [&] { calls.push_back(clock.now()); });
    // The duration is the latest end among the children: 0 + 6, 1 + 6 and 1 + 12 give 13.
    EXPECT_DOUBLE_EQ(t->duration(), 13);
    EXPECT_FALSE(t->isPlaying());

    clock.advance(1000);
    EXPECT_EQ(rods->y(), 0) << "built paused";
    t->play();
    clock.advance(900);
    EXPECT_GT(rods->y(), 0);
    EXPECT_EQ(light->alpha(), 1) << "starts at its offset";
    // Seven seconds since play(): the Y tween ended at 6 and the alpha tween ends right now.
    clock.advance(6100);
    EXPECT_EQ(rods->y(), 460);
    EXPECT_EQ(light->alpha(), 0);
    // Clock times, not timeline times: play() came at 1000 ms, so 2.5 s and 6 s become 3500 and
    // 7000.
    EXPECT_EQ(calls, (std::vector<double>{3500, 7000}));
    clock.advance(5900);
    EXPECT_TRUE(t->isPlaying());
    clock.advance(100);
    // The tint's blue is 0xFF at strength 0.6, and 255 * 0.6 = 153.
    EXPECT_EQ(rods->colorTransform().blueOffset, 153);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_TRUE(idle());
}

TEST_F(TweenTimeline, ClearStopsTweensWhereTheyAreAndDropsPendingCallbacks) {
    auto rods = box();
    int calls = 0, completions = 0;
    auto t = rt::Timeline::create();
    t->add(0, rods, 6, {{Prop::Y, 460}}, {.onComplete = [&] { ++completions; }});
    t->call(1, [&] { ++calls; });
    t->call(7, [&] { ++calls; });
    t->play();
    clock.advance(3000);
    double y = rods->y();
    // At 3 s the callback for 1 has run and the one for 7 is still pending. Clearing neither
    // rewinds Y nor jumps it to 460.
    t->clear();
    clock.advance(10000);
    EXPECT_EQ(rods->y(), y);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(t->duration(), 0);
    EXPECT_FALSE(t->isPlaying());

    // The other direction starts from the values reached.
    auto up = rt::Timeline::create();
    up->add(0, rods, 6, {{Prop::Y, 394}}, {.ease = rt::easing::linear});
    up->play();
    clock.advance(3000);
    // Half of a linear run from y to 394 is their mean, which holds only if the new tween read its
    // start from the object.
    EXPECT_NEAR(rods->y(), (y + 394) / 2, 1e-9);
}

TEST_F(TweenTimeline, PauseHoldsTheTimeAndPlayResumesIt) {
    auto obj = box();
    auto t = rt::Timeline::create();
    t->add(0, obj, 1, {{Prop::X, 100}}, {.ease = rt::easing::linear});
    t->play();
    clock.advance(400);
    t->pause();
    clock.advance(5000);
    EXPECT_EQ(obj->x(), 40);
    EXPECT_DOUBLE_EQ(t->time(), 0.4);
    t->play();
    // The remaining 0.6 s is enough to finish, so the 5 s spent paused did not count.
    clock.advance(600);
    EXPECT_EQ(obj->x(), 100);
}

TEST_F(TweenTimeline, ChildrenTakeOverWhenTheyStartAndKillTweensOfReachesThem) {
    auto obj = box();
    auto free = rt::Tween::to(obj, 3, {{Prop::X, 100}});
    auto t = rt::Timeline::create();
    t->add(1, obj, 1, {{Prop::X, -100}});
    t->add(1, obj, 5, {{Prop::Y, 50}});
    t->play();
    clock.advance(500);
    EXPECT_TRUE(free->isActive()) << "a child waiting for its offset takes nothing over";
    // One second in, the child starts and takes X. That was the free tween's sole property, so it
    // stops.
    clock.advance(500);
    EXPECT_FALSE(free->isActive());
    clock.advance(1000);
    EXPECT_EQ(obj->x(), -100);
    // The Y child is one second into its five here, so Y keeps a partial value.
    rt::Tween::killTweensOf(obj);
    double y = obj->y();
    clock.advance(5000);
    EXPECT_EQ(obj->y(), y);
    EXPECT_FALSE(t->isPlaying()) << "a timeline whose tweens were all stopped ends";
}

TEST_F(TweenTimeline, BadOffsetsFallBackToZeroWithADebugLine) {
    auto obj = box();
    auto t = rt::Timeline::create();
    t->add(-2, obj, 0.1, {{Prop::X, 5}});
    t->add(0, nullptr, 1, {{Prop::X, 5}});
    // One line for the negative offset and one for the null target. The rejected child adds
    // nothing to the duration, which stays at 0.1 instead of 1.
    EXPECT_EQ(debug.lines().size(), 2u);
    EXPECT_DOUBLE_EQ(t->duration(), 0.1);
    t->play();
    clock.advance(200);
    EXPECT_EQ(obj->x(), 5);
}

} // namespace
