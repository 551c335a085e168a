// The task runner on the virtual clock: order and timing of time tasks, the ends of event tasks,
// stopping, the final callback, and the debug lines.
#include "games/zev/utils/tasksystem/TasksManager.h"
#include "runtime/core/Clock.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zev::TaskEvent;
using zev::TasksManager;
using zev::TimeEntry;

namespace {

// Members are built in the order written, so the clock exists before the scope that is made from
// it, and both exist before the manager. Keep that order when adding members.
class Tasks : public ::testing::Test {
protected:
    // "label@ms" for each call, in order.
    std::function<void()> note(const std::string& label) {
        // The label is copied into the function because the argument is gone by the time a task
        // calls it. The time is read at the call, not here, and the cast to int makes it read
        // "100" rather than "100.000000".
        return
            [this, label] { calls.push_back(label + "@" + std::to_string(static_cast<int>(clock.now()))); };
    }
    // With fn left null the end event names no work, which a waiting event task takes as meant for
    // it. The tests read the result straight after this call, without moving the clock.
    static void signalEnd(rt::EventDispatcher& source, zev::TaskFunction fn = nullptr) {
        TaskEvent end(TaskEvent::TASK_EVENT_TASK_END, std::move(fn));
        source.dispatchEvent(end);
    }

    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    TasksManager manager;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(Tasks, DelayedFunctionsRunInDelayOrderAndOfEqualDelaysTheLaterFirst) {
    // An entry without a delay runs inside start(), hence "prompt@0" before the clock has moved.
    // The two entries at 300 come back in reverse: the one listed later runs first.
    manager.addTimeTask(1000, {TimeEntry(300, note("first300")), TimeEntry(100, note("100")),
                               TimeEntry(300, note("second300")), note("prompt")});
    manager.start();
    EXPECT_EQ(calls, std::vector<std::string>{"prompt@0"});
    clock.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"prompt@0", "100@100", "second300@300", "first300@300"}));
}

TEST_F(Tasks, TasksRunOneAfterAnotherAndATaskAddedMeanwhileJoinsTheEnd) {
    manager.addTimeTask(200, {note("a")});
    manager.addTimeTask(50, {note("b")});
    manager.addCallBackFunction(note("done"));
    manager.start();
    // Added while "a" is still running, so it needs no start() of its own. Each start time is the
    // sum of the run times before it: "a" takes 200, "b" ends at 250, and "c" ends at 260, when
    // the callback runs.
    manager.addTimeTask(10, {note("c")});
    clock.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@0", "b@200", "c@250", "done@260"}));
    EXPECT_EQ(manager.pendingTasks(), 0);
}

TEST_F(Tasks, ARunTimeOfZeroEndsAfterDoTaskReturns) {
    manager.addTimeTask(0);
    manager.addCallBackFunction(note("done"));
    manager.start();
    // Nothing is called back inside start() even with no time to wait. The end comes on a turn of
    // the clock, and advance(0) is enough to give it one.
    EXPECT_TRUE(calls.empty());
    clock.advance(0);
    EXPECT_EQ(calls, std::vector<std::string>{"done@0"});
}

TEST_F(Tasks, ADelayLongerThanTheRunTimeRunsAfterTheEnd) {
    // The end at 100 does not cancel what the task still has scheduled for 400. The delayed
    // function therefore has to stay alive without the manager holding its task.
    manager.addTimeTask(100, {TimeEntry(400, note("late"))});
    manager.addCallBackFunction(note("done"));
    manager.start();
    clock.advance(1000);
    // The manager dropped the ended task; its delayed function still ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"done@100", "late@400"}));
}

TEST_F(Tasks, AnEventTaskEndsOnlyOnAnEndNamingItsWorkOrNone) {
    auto source = std::make_shared<rt::EventDispatcher>();
    // The same handle goes into the task and later into the end event, and that is how a task
    // tells its own work from another's. Building a second function from the same code would not
    // match.
    auto work = zev::taskFunction(note("work"));
    auto other = zev::taskFunction([] {});
    manager.addEventTask(source, work);
    manager.addEventTask(source, other);
    manager.addCallBackFunction(note("done"));
    manager.start();
    EXPECT_EQ(calls, std::vector<std::string>{"work@0"});
    signalEnd(*source, other); // the first task waits for its own work
    EXPECT_EQ(manager.pendingTasks(), 2);
    // This end lets the second task start and run its empty work, so one task is left pending and
    // nothing new shows in calls.
    signalEnd(*source, work);
    EXPECT_EQ(manager.pendingTasks(), 1);
    signalEnd(*source); // an end without a source ends whichever task waits
    EXPECT_EQ(calls, (std::vector<std::string>{"work@0", "done@0"}));
}

TEST_F(Tasks, WorkThatSignalsAtOnceEndsItsTaskInsideDoTask) {
    auto source = std::make_shared<rt::EventDispatcher>();
    // Declared before it is filled because the function passes its own handle to signalEnd. It is
    // captured by reference: a copy taken at that point would still be null, and the end would
    // then name no work.
    zev::TaskFunction work;
    work = zev::taskFunction([&] { signalEnd(*source, work); });
    manager.addEventTask(source, work);
    manager.addCallBackFunction(note("done"));
    manager.start();
    // The whole run, callback included, is over when start() returns. For this end to be heard the
    // task has to listen before it runs its work, and the next check shows that it stops listening
    // afterwards.
    EXPECT_EQ(calls, std::vector<std::string>{"done@0"});
    EXPECT_FALSE(source->hasEventListener(TaskEvent::TASK_EVENT_TASK_END));
}

TEST_F(Tasks, AnEventTaskWithoutASourceRunsNoWorkAndSaysWhy) {
    rt::test::DebugCapture debug;
    manager.addEventTask(nullptr, zev::taskFunction(note("work")));
    manager.addCallBackFunction(note("done"));
    manager.start();
    clock.advance(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(debug.contains("EventTask: no event source, so the task cannot end"));
    // The task can get no end, so it stays at the head of the queue and holds back the callback
    // however far the clock moves.
    EXPECT_EQ(manager.pendingTasks(), 1);
}

TEST_F(Tasks, StopAndClearInATimeTaskStopsItsEndAndItsDelayedFunctions) {
    manager.addTimeTask(500, {TimeEntry(100, note("early")), TimeEntry(300, note("late"))});
    manager.addTimeTask(100, {note("never")});
    manager.addCallBackFunction(note("done"));
    manager.start();
    // At 200 only the function at 100 has run. The one at 300, the end at 500 and the whole second
    // task are still to come when the stop arrives.
    clock.advance(200);
    manager.stopAndClear();
    // Moves the clock to 1200, past both 300 and 500, so a timer that outlived the stop would show
    // up in calls.
    clock.advance(1000);
    EXPECT_EQ(calls, std::vector<std::string>{"early@100"});
    EXPECT_EQ(manager.pendingTasks(), 0);

    manager.addTimeTask(50, {note("next")});
    clock.advance(100);
    EXPECT_EQ(calls, std::vector<std::string>{"early@100"}); // waits for start()
    manager.start();
    clock.advance(100);
    // The new task starts at 200 + 1000 + 100 = 1300 and its 50 run out before the clock stops at
    // 1400. No "done" follows it, so stopAndClear() dropped the callback along with the tasks.
    EXPECT_EQ(calls, (std::vector<std::string>{"early@100", "next@1300"}));
}

TEST_F(Tasks, StopAndClearInAnEventTaskStopsListening) {
    auto source = std::make_shared<rt::EventDispatcher>();
    manager.addEventTask(source, zev::taskFunction([] {}));
    manager.addCallBackFunction(note("done"));
    manager.start();
    manager.stopAndClear();
    EXPECT_FALSE(source->hasEventListener(TaskEvent::TASK_EVENT_TASK_END));
    // Sent after the stop, this end would finish the task and run the callback if the listener
    // were still in place.
    signalEnd(*source);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Tasks, StartWithNoTasksCallsBackEveryTime) {
    manager.addCallBackFunction(note("done"));
    manager.start();
    manager.start();
    manager.addTimeTask(10);
    manager.start();
    clock.advance(10);
    manager.start();
    // Two starts on an empty queue give the two calls at 0. The third runs the task, which ends at
    // 10, and the fourth finds the queue empty again. The callback is kept after it runs, so it
    // has to be added only once.
    EXPECT_EQ(calls, (std::vector<std::string>{"done@0", "done@0", "done@10", "done@10"}));
}

TEST_F(Tasks, StartWhileATaskRunsCountsItFinishedAndNoLongerHearsIt) {
    manager.addTimeTask(100);
    manager.addTimeTask(100, {note("second")});
    manager.addCallBackFunction(note("done"));
    manager.start();
    // Drops the running first task from the queue and starts the second at once, still at time 0.
    manager.start();
    EXPECT_EQ(calls, std::vector<std::string>{"second@0"});
    clock.advance(1000); // the first task's end is not heard
    // Both run times end at 100. A single "done@100" shows that the dropped task's end did not
    // count as an end of the second task or as another finish.
    EXPECT_EQ(calls, (std::vector<std::string>{"second@0", "done@100"}));
}

TEST_F(Tasks, NegativeTimesCountAsZeroWithADebugLine) {
    rt::test::DebugCapture debug;
    manager.addTimeTask(-5, {TimeEntry(-1, note("delayed"))});
    manager.addCallBackFunction(note("done"));
    manager.start();
    clock.advance(0);
    // Both times become 0, and the delayed function still comes ahead of the task's end.
    EXPECT_EQ(calls, (std::vector<std::string>{"delayed@0", "done@0"}));
    EXPECT_TRUE(debug.contains("TimeTask: negative run time -5, using 0"));
    EXPECT_TRUE(debug.contains("TimeTask: negative delay -1, using 0"));
}

TEST_F(Tasks, TheDebugLinesFollowTheRun) {
    rt::test::DebugCapture debug;
    auto source = std::make_shared<rt::EventDispatcher>();
    // The first entry has no delay and logs the plain function line. The second logs the line that
    // carries its 50.
    manager.addTimeTask(100, {TimeEntry([] {}), TimeEntry(50, [] {})});
    manager.addEventTask(source, zev::taskFunction([] {}));
    manager.addCallBackFunction([] {});
    manager.start();
    clock.advance(100);
    signalEnd(*source);
    manager.addTimeTask(100);
    manager.start();
    // Stops inside the second run's task, so the log goes from the task's start line straight to
    // the stop line, with no end, callback or finish line between them.
    manager.stopAndClear();
    // The whole log is compared, blank lines included, so a change in spacing alone fails here.
    EXPECT_EQ(debug.lines(), (std::vector<std::string>{"",
                                                       "====== Task Start ======",
                                                       "",
                                                       "------ Time Task Start ------",
                                                       "--Run Time Task Function",
                                                       "--Run Time Task Function Delay(base on TimeTask): 50",
                                                       "------ Time Task End ------",
                                                       "",
                                                       "------ Event Task Start ------",
                                                       "--Run Event Task Function",
                                                       "------ Event Task End ------",
                                                       "",
                                                       "------ Execute CallBackFunction ------",
                                                       "",
                                                       "====== All Tasks Finish ======",
                                                       "",
                                                       "",
                                                       "====== Task Start ======",
                                                       "",
                                                       "------ Time Task Start ------",
                                                       "====== Task Stop ======"}));
}
