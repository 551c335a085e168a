// Property tweens on the virtual clock: timing, takeover, stopping, delays and bad input.
#include "TweenTestSupport.h"

#include <cmath>
#include <stdexcept>

using namespace tweentest;
using rt::Prop;

namespace {

// Runs single tweens and delayed calls on the fixture's virtual clock. Tween::to() and
// delayedCall() take seconds, while clock.advance() takes milliseconds and runs the ticks that
// fall due. The tests therefore start tweens, advance by a chosen time, and read the object's
// properties and the callback counts. Where a test ends with idle(), it also checks that the
// engine has no work left.
class TweenProps : public TweenFixture {};

TEST_F(TweenProps, EndValuesAreExactAtTheEndTime) {
    auto obj = box();
    obj->setX(0.1);
    obj->setAlpha(0.3);
    int completed = 0;
    rt::Tween::to(obj, 0.7,
                  {{Prop::X, 0.3},
                   {Prop::Y, -17.77},
                   {Prop::ScaleX, 1.1},
                   {Prop::ScaleY, 0.3},
                   {Prop::Rotation, 33.3},
                   {Prop::Alpha, 0.9}},
                  {.ease = rt::easing::elasticOut, .onComplete = [&] { ++completed; }});
    // The tween lasts 700 ms, so this stops just short of the end and the next 0.1 ms crosses it.
    clock.advance(699.9);
    EXPECT_NE(obj->x(), 0.3);
    EXPECT_EQ(completed, 0);
    clock.advance(0.1);
    EXPECT_EQ(completed, 1);
    // These comparisons are exact. Computing start + (end - start) can round to a neighbouring
    // double, so the last step has to deliver the requested value itself.
    EXPECT_EQ(obj->x(), 0.3);
    EXPECT_EQ(obj->y(), -17.77);
    EXPECT_EQ(obj->scaleX(), 1.1);
    EXPECT_EQ(obj->scaleY(), 0.3);
    EXPECT_EQ(obj->rotation(), 33.3);
    EXPECT_EQ(obj->alpha(), 0.9);
    EXPECT_TRUE(idle()) << "a finished engine leaves no clock task behind";
}

TEST_F(TweenProps, ValuesFollowTheEasingOnElapsedTime) {
    struct Case {
        rt::Ease ease;
        double atHalf;
    };
    // X runs from 0 to 100, so half way through it equals the curve's value at 0.5 times 100: 0.75
    // for the default, 0.5 for linear, 0.25 for quadIn.
    for (auto [ease, atHalf] :
         {Case{rt::easing::defaultEase, 75}, Case{rt::easing::linear, 50}, Case{rt::easing::quadIn, 25}}) {
        auto obj = box();
        rt::Tween::to(obj, 1, {{Prop::X, 100}}, {.ease = ease});
        clock.advance(500);
        EXPECT_NEAR(obj->x(), atHalf, 1e-9);
        clock.advance(500);
    }
}

TEST_F(TweenProps, WidthAndHeightTweenThroughTheScale) {
    auto obj = box(20, 10);
    // The drawn shape stays 20 by 10 and the scale carries the change: 50 / 20 gives a scaleX of
    // 2.5, and 5 / 10 halves the height.
    rt::Tween::to(obj, 0.5, {{Prop::Width, 50}, {Prop::Height, 5}});
    clock.advance(500);
    EXPECT_NEAR(obj->width(), 50, 1e-9);
    EXPECT_NEAR(obj->scaleX(), 2.5, 1e-9);
    EXPECT_NEAR(obj->height(), 5, 1e-9);
}

TEST_F(TweenProps, ElasticOutOvershootsBeforeSettling) {
    auto obj = box();
    double peak = 0;
    rt::Tween::to(obj, 1, {{Prop::X, 100}},
                  {.ease = rt::easing::elasticOut, .onUpdate = [&] { peak = std::max(peak, obj->x()); }});
    // At 0.15 the curve reads about 1.3536, which puts X near 135. The bound of 130 still holds if
    // the last tick came up to 20 ms earlier.
    clock.advance(150);
    EXPECT_GT(obj->x(), 130);
    clock.advance(850);
    EXPECT_GT(peak, 130);
    EXPECT_EQ(obj->x(), 100);
}

TEST_F(TweenProps, DelayHoldsTheTweenAndItStartsFromTheValueAtItsStart) {
    auto obj = box();
    int updates = 0;
    rt::Tween::to(obj, 1, {{Prop::X, 100}},
                  {.delay = 0.5, .ease = rt::easing::linear, .onUpdate = [&] { ++updates; }});
    clock.advance(400);
    EXPECT_EQ(updates, 0);
    obj->setX(60); // set during the delay: the tween starts from here
    // The delay ends at 500 ms. The start value is read now, not when the tween was made, so the
    // run is 60 to 100 and its middle is 80.
    clock.advance(100);
    EXPECT_EQ(obj->x(), 60);
    clock.advance(500);
    EXPECT_NEAR(obj->x(), 80, 1e-9);
    clock.advance(500);
    EXPECT_EQ(obj->x(), 100);
}

TEST_F(TweenProps, ALaterTweenTakesOverOnlyTheSharedProperties) {
    auto obj = box();
    int firstDone = 0, secondDone = 0;
    rt::Tween::to(obj, 1, {{Prop::X, 100}, {Prop::Y, 100}},
                  {.ease = rt::easing::linear, .onComplete = [&] { ++firstDone; }});
    clock.advance(500);
    // X stands at 50 here. The new tween takes X alone, so the first one keeps Y and still
    // completes at 1000 ms, while this one ends at 1500 ms.
    rt::Tween::to(obj, 1, {{Prop::X, -50}},
                  {.ease = rt::easing::linear, .onComplete = [&] { ++secondDone; }});
    clock.advance(500);
    EXPECT_EQ(obj->y(), 100) << "the older tween keeps y";
    EXPECT_EQ(firstDone, 1);
    EXPECT_NEAR(obj->x(), 0, 1e-9) << "x follows the newer tween only: from 50 half way to -50";
    clock.advance(500);
    EXPECT_EQ(obj->x(), -50);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenProps, ATweenLeftWithNoPropertiesStopsSilently) {
    auto obj = box();
    int firstUpdates = 0, firstDone = 0;
    auto first = rt::Tween::to(obj, 1, {{Prop::X, 100}},
                               {.onUpdate = [&] { ++firstUpdates; }, .onComplete = [&] { ++firstDone; }});
    clock.advance(300);
    int seen = firstUpdates;
    // X was all the first tween had. Losing it counts as a stop, not as an end, so neither
    // onUpdate nor onComplete may run again.
    rt::Tween::to(obj, 0.2, {{Prop::X, 0}});
    EXPECT_FALSE(first->isActive()) << "taken over at once, not on the next tick";
    clock.advance(2000);
    EXPECT_EQ(firstUpdates, seen);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(obj->x(), 0);
}

TEST_F(TweenProps, KillTweensOfStopsEveryTweenOfTheObjectWithoutCompletion) {
    auto obj = box(), other = box();
    int done = 0;
    auto count = [&] { ++done; };
    rt::Tween::to(obj, 1, {{Prop::X, 100}}, {.onComplete = count});
    rt::Tween::to(obj, 1, {{Prop::Alpha, 0}}, {.onComplete = count});
    // Still in its delay when the kill comes at 500 ms. Y staying at 0 shows that waiting tweens
    // are stopped as well as running ones.
    rt::Tween::to(obj, 1, {{Prop::Y, 100}}, {.delay = 2, .onComplete = count});
    rt::Tween::to(other, 1, {{Prop::X, 100}}, {.onComplete = count});
    clock.advance(500);
    // Taken just before the kill, to show that the values stay where they were, without a reset or
    // a jump to the end.
    double x = obj->x(), alpha = obj->alpha();
    rt::Tween::killTweensOf(obj);
    clock.advance(5000);
    EXPECT_EQ(obj->x(), x);
    EXPECT_EQ(obj->alpha(), alpha);
    EXPECT_EQ(obj->y(), 0);
    EXPECT_EQ(done, 1) << "only the other object's tween completes";
    EXPECT_EQ(other->x(), 100);
}

TEST_F(TweenProps, ATweenMadeInAnUpdateCallbackStartsOnTheNextTick) {
    auto a = box(), b = box();
    int bUpdates = 0;
    double atCreation = -1;
    std::shared_ptr<rt::Tween> made;
    rt::Tween::to(a, 1, {{Prop::X, 100}}, {.onUpdate = [&] {
                      // The callback runs on every tick of the tween on a. Without this guard each
                      // tick would start another tween on b.
                      if (made) return;
                      atCreation = clock.now();
                      made = rt::Tween::to(b, 1, {{Prop::X, 100}},
                                           {.ease = rt::easing::linear, .onUpdate = [&] { ++bUpdates; }});
                  }});
    // The clock still stands at 0, so the due time is also the distance to advance. For the second
    // tick the current time has to be subtracted.
    double firstTick = *clock.nextDueTime();
    clock.advance(firstTick);
    EXPECT_EQ(bUpdates, 0);
    EXPECT_EQ(b->x(), 0);
    double secondTick = *clock.nextDueTime();
    clock.advance(secondTick - clock.now());
    EXPECT_EQ(bUpdates, 1);
    // 100 points in 1000 ms is a tenth of a point per millisecond, so a tick 20 ms after creation
    // puts b at 2.
    EXPECT_NEAR(b->x(), (secondTick - atCreation) / 10, 1e-9) << "its time runs from its creation";
}

TEST_F(TweenProps, TicksFollowTheClockFrameRate) {
    // Replaces the fixture's 50 frames a second. Ticks are now about 41.67 ms apart, and a
    // one-second tween must report 24 updates.
    clock.setFrameRate(24);
    auto obj = box();
    int updates = 0;
    rt::Tween::to(obj, 1, {{Prop::X, 100}}, {.onUpdate = [&] { ++updates; }});
    clock.advance(1000);
    EXPECT_EQ(updates, 24);
}

TEST_F(TweenProps, ADestroyedTargetEndsItsTweensSilently) {
    auto obj = box();
    int done = 0;
    auto tween = rt::Tween::to(obj, 1, {{Prop::X, 100}}, {.onComplete = [&] { ++done; }});
    clock.advance(100);
    // Drops the last owner of the shape. This works only while the tween does not keep its target
    // alive; otherwise it would run on and raise done to 1.
    obj.reset();
    clock.advance(2000);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tween->isActive());
    EXPECT_TRUE(idle());
}

TEST_F(TweenProps, ZeroDurationSetsTheEndValuesAtOnce) {
    auto obj = box();
    int done = 0;
    rt::Tween::to(obj, 0, {{Prop::Alpha, 0.25}}, {.onComplete = [&] { ++done; }});
    // The clock has not moved: with no duration, both the value and the completion callback are
    // due before to() returns.
    EXPECT_EQ(obj->alpha(), 0.25);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenProps, DelayedCallsRunAtTheirTimeUnlessKilled) {
    std::vector<double> ran;
    rt::Tween::delayedCall(0.25, [&] { ran.push_back(clock.now()); });
    auto killed = rt::Tween::delayedCall(0.1, [&] { ran.push_back(-1); });
    // Even a delay of 0 waits for the clock. Made last, this call still runs first.
    rt::Tween::delayedCall(0, [&] { ran.push_back(clock.now()); });
    killed->kill();
    EXPECT_TRUE(ran.empty()) << "never inside the call that made it";
    clock.advance(1000);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_GT(ran[0], 0);
    // Ticks at 50 frames a second fall on 240 and 260 ms, so an exact 250 shows that delayed calls
    // run at their own time and not on the tween tick.
    EXPECT_EQ(ran[1], 250);
}

TEST_F(TweenProps, BadInputGetsAFallbackAndADebugLine) {
    auto obj = box();
    auto none = rt::Tween::to(nullptr, 1, {{Prop::X, 5}});
    EXPECT_FALSE(none->isActive());
    // Three bad values in one call: duration, Y end value and delay. The duration becomes 0, so X
    // is set without advancing the clock. With the null target above, that makes the four debug
    // lines checked below.
    rt::Tween::to(obj, NAN, {{Prop::X, 5}, {Prop::Y, NAN}}, {.delay = -3});
    EXPECT_EQ(obj->x(), 5) << "a duration that is not a number is 0";
    EXPECT_EQ(obj->y(), 0) << "an end value that is not a number is ignored";
    EXPECT_EQ(debug.lines().size(), 4u);

    int done = 0;
    // Throws from its update callback, yet the tween must still reach 9 and the tween on the other
    // object must still complete. The exception's text ends up in the debug output.
    rt::Tween::to(obj, 0.1, {{Prop::X, 9}}, {.onUpdate = [] { throw std::runtime_error("boom"); }});
    auto other = box();
    rt::Tween::to(other, 0.1, {{Prop::X, 9}}, {.onComplete = [&] { ++done; }});
    clock.advance(100);
    EXPECT_EQ(obj->x(), 9);
    EXPECT_EQ(done, 1) << "a throwing callback stops nothing else";
    EXPECT_NE(debug.lines().back().find("boom"), std::string::npos);
}

TEST_F(TweenProps, WithoutAnInstalledEngineADefaultOneRunsOnTheCurrentClock) {
    // Removes the fixture's engine but leaves its clock current, so the fallback engine is driven
    // by the same advance() calls. Its use is reported with a debug line.
    rt::TweenEngine::install(nullptr);
    auto obj = box();
    rt::Tween::to(obj, 0.5, {{Prop::X, 10}});
    clock.advance(500);
    EXPECT_EQ(obj->x(), 10);
    EXPECT_FALSE(debug.lines().empty());
}

} // namespace
