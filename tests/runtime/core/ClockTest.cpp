// The virtual clock: time order of tasks, timers, delays and frame ticks.
#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs timers, delays, plain tasks and frame ticks on a clock that moves only when a test advances
// it, so every expected time is exact and no test waits. The scope is declared after the clock it
// refers to and so ends before it; timers and delays are given no clock of their own and run on
// the one in scope. Callbacks write "what@time" into a shared log, rounded to whole milliseconds,
// and the order and times of its entries are what most tests compare.
class CoreClock : public ::testing::Test {
protected:
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    std::vector<std::string> log;
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(int(std::lround(clock.now()))));
    }
};

TEST_F(CoreClock, TimersDelaysTasksAndFrameTicksRunInTimeOrder) {
    clock.setFrameHandler([&] { note("frame"); });
    clock.setFrameRate(10);                      // ticks at 100, 200, ...
    clock.callLater(100, [&] { note("task"); }); // same time as the first tick, scheduled later
    rt::Timer timer(150, 2);
    timer.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { note("timer"); });
    timer.addEventListener(rt::TimerEvent::TIMER_COMPLETE, [&](rt::Event&) { note("complete"); });
    timer.start();
    // The handle has to stay alive through the advance, since destroying it would cancel the call.
    rt::Delay delay(120, [&] {
        note("delay");
        clock.callLater(0, [&] { note("posted"); }); // runs after the delay, at the same time
    });
    clock.advance(310);
    // Equal times run in the order they were scheduled: the 300 ms timer step was set at 150, the tick at
    // 200.
    EXPECT_EQ(log, (std::vector<std::string>{"frame@100", "task@100", "delay@120", "posted@120", "timer@150",
                                             "frame@200", "timer@300", "complete@300", "frame@300"}));
    EXPECT_EQ(clock.now(), 310);
    EXPECT_EQ(clock.frameCount(), 3u);
}

TEST_F(CoreClock, FrameTicksKeepTheirRateAndStopAtZero) {
    // Starting at 30 shows that ticks count from the moment the rate is set, not from time zero.
    // At 3 a second the first is due at 30 + 333.33 = 363.33, logged as 363.
    clock.advance(30);
    clock.setFrameHandler([&] { note("frame"); });
    clock.setFrameRate(3); // one interval after setting: 363.33.., 696.66.., 1030
    clock.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@363", "frame@697", "frame@1030"}));
    clock.setFrameRate(0);
    clock.advance(5000);
    EXPECT_EQ(clock.frameCount(), 3u);
    clock.setFrameRate(24);
    // 24 ticks a second over 10 seconds make 240. The extra millisecond keeps the last one from
    // hanging on rounding at the very edge.
    clock.advance(10001);
    EXPECT_EQ(clock.frameCount(), 3u + 240u) << "no drift over many ticks";
}

TEST_F(CoreClock, FrameTickNowRunsAtOnceAndPlacesTheNextTicksFromNow) {
    clock.setFrameHandler([&] { note("frame"); });
    clock.tickFrameNow(); // no rate yet: no tick
    clock.setFrameRate(10);
    clock.advance(40);
    clock.tickFrameNow();
    // Time runs from 40 to 290. The tick that was due at 100 is gone; the next come at 40 + 100 =
    // 140 and at 240, and 340 is out of reach.
    clock.advance(250);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@40", "frame@140", "frame@240"}));
    EXPECT_EQ(clock.frameCount(), 3u);
}

struct TimerCase {
    const char* what;
    double delay;
    int repeat;
    double advance;
    int ticks;
    bool completed;
};

TEST_F(CoreClock, TimerCountsTicksAndCompletes) {
    // 10 ms at 2.5 ms a step gives 4 ticks; rounding the delay to 3 would give only 3. A repeat of
    // 0 means no end, so such a timer never completes. The zero delay ticks 10 times in 10 ms, a
    // floor of 1 ms.
    const TimerCase cases[] = {
        {"fractional delay keeps exact steps", 2.5, 0, 10, 4, false},
        {"repeat count ends it", 100, 3, 1000, 3, true},
        {"not yet due", 100, 3, 99.9, 0, false},
        {"zero delay runs at the floor instead of spinning", 0, 0, 10, 10, false},
    };
    for (const auto& c : cases) {
        // Each row gets its own clock, starting at 0, and the inner scope puts it in place of the
        // fixture's clock for this timer.
        rt::VirtualClock local;
        rt::ClockScope s(local);
        rt::Timer timer(c.delay, c.repeat);
        int ticks = 0, completes = 0, countInListener = -1;
        timer.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) {
            ++ticks;
            countInListener = timer.currentCount();
        });
        timer.addEventListener(rt::TimerEvent::TIMER_COMPLETE, [&](rt::Event&) { ++completes; });
        timer.start();
        local.advance(c.advance);
        EXPECT_EQ(ticks, c.ticks) << c.what;
        EXPECT_EQ(timer.currentCount(), c.ticks) << c.what;
        if (c.ticks) {
            // Skipped for a row without ticks, where the listener never ran and the value is still
            // -1.
            EXPECT_EQ(countInListener, c.ticks) << c.what << ": the count moves before the event";
        }
        EXPECT_EQ(completes, c.completed ? 1 : 0) << c.what;
        EXPECT_EQ(timer.running(), !c.completed) << c.what;
    }
}

TEST_F(CoreClock, TimerStopStartAndReset) {
    rt::Timer timer(100);
    timer.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { note("tick"); });
    timer.start();
    timer.start(); // already running: no second schedule
    clock.advance(150);
    // The tick at 100 has run and the next was due at 200. Stopping drops that half-finished wait,
    // so the restart at 250 fires at 350 rather than 300.
    timer.stop();
    clock.advance(100);
    timer.start(); // at 250: a full delay follows
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@100", "tick@350"}));
    // Unlike stop, reset also puts the count back to 0, which is why the final check sees 1.
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    clock.advance(1000);
    EXPECT_EQ(log.size(), 2u);

    // A listener that stops the timer is obeyed; setDelay while running restarts the wait.
    timer.addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { timer.stop(); });
    timer.start();
    clock.advance(50);
    // The timer started at 1350 and the time is now 1400. The wait begins again with the new
    // delay, so the tick comes at 1420 instead of 1450, and the stop in the listener keeps it the
    // only one.
    timer.setDelay(20);
    clock.advance(1000);
    EXPECT_EQ(log.back(), "tick@1420");
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(CoreClock, BadTimerDelaysFallBackWithADebugLine) {
    rt::test::DebugCapture debug;
    for (double bad : {-5.0, double(NAN), double(INFINITY)}) {
        rt::Timer t(bad, 1);
        EXPECT_EQ(t.delay(), rt::Timer::MIN_DELAY_MS);
    }
    EXPECT_EQ(debug.lines().size(), 3u);
}

TEST_F(CoreClock, DelaysRunOnceAndCancel) {
    // Each callback adds a different power of ten, so the sum tells which ones ran: 11 is the 1 of
    // once plus the 10 of the replacement.
    int ran = 0;
    rt::Delay once(10, [&] { ++ran; });
    rt::Delay cancelled(10, [&] { ran += 100; });
    cancelled.cancel();
    {
        rt::Delay dropped(10, [&] { ran += 1000; }); // destroying the handle cancels
    }
    rt::Delay replaced(10, [&] { ran += 10000; });
    replaced = rt::Delay(20, [&] { ran += 10; }); // assigning cancels the old one
    EXPECT_TRUE(once.pending());
    clock.advance(100);
    EXPECT_EQ(ran, 11);
    EXPECT_FALSE(once.pending());
    once.cancel(); // after it ran: harmless
}

TEST_F(CoreClock, AThrowingTaskIsReportedAndLaterTasksRun) {
    rt::test::DebugCapture debug;
    const auto& lines = debug.lines();
    auto id = clock.callLater(5, [] { throw std::runtime_error("bad task"); });
    // An int is not a std::exception, so it has no message and the report can only name its type.
    clock.callLater(5.5, [] { throw 42; });
    clock.callLater(6, [&] { note("after"); });
    auto cancelled = clock.callLater(7, [&] { note("cancelled"); });
    clock.cancel(cancelled);
    // A time that is not a number counts as now, so this task runs at 0, ahead of those scheduled
    // before it.
    clock.callAt(NAN, [&] { note("nan runs now"); });
    clock.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"nan runs now@0", "after@6"}));
    // The line says which task (its id and the function that scheduled it) and what it threw.
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 tests for a prefix: the line must begin with this text.
    EXPECT_EQ(lines[0].rfind("scheduled task " + std::to_string(id) + " (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("AThrowingTaskIsReportedAndLaterTasksRun"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(") threw std::runtime_error: bad task"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(") threw int"), std::string::npos) << lines[1];
    clock.advance(-1); // backwards: ignored
    EXPECT_EQ(clock.now(), 10);
}

} // namespace
