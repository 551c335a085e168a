// Frame ticks at the stage rate and the order of the frame phases.
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::Event;

// Writes down the frame phases as the loop calls them. It adds and removes itself by address, so
// the loop is not left with a pointer to a dead timeline when the test ends.
class LoggingTimeline : public rt::FrameDriven {
public:
    explicit LoggingTimeline(std::vector<std::string>& log) : m_log(log) {
        rt::FrameLoop::instance().addTimeline(this);
    }
    ~LoggingTimeline() override { rt::FrameLoop::instance().removeTimeline(this); }
    void advancePlayhead() override { m_log.push_back("advance"); }
    void constructFrame() override { m_log.push_back("construct"); }
    void runFrameScripts() override { m_log.push_back("scripts"); }

private:
    // Only a reference, so the log has to be declared before the timeline and outlive it.
    std::vector<std::string>& m_log;
};

class DisplayFrame : public ::testing::Test {
protected:
    rt::VirtualClock clock;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300, clock);
};

TEST_F(DisplayFrame, EnterFrameReachesListenersOnAndOffStageAtTheStageRate) {
    // off never gets a parent, so its count shows that enterFrame does not depend on being on the
    // stage.
    auto on = std::make_shared<rt::Sprite>(), off = std::make_shared<rt::Sprite>();
    stage->addChild(on);
    int onCount = 0, offCount = 0;
    on->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++onCount; });
    auto id = off->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++offCount; });
    stage->setFrameRate(20);
    clock.advance(1000);
    EXPECT_EQ(onCount, 20);
    EXPECT_EQ(offCount, 20);
    off->removeEventListener(id);
    // The new rate holds for the next second: ten more frames take on from 20 to 30, while off
    // stays at 20 without its listener.
    stage->setFrameRate(10);
    clock.advance(1000);
    EXPECT_EQ(onCount, 30);
    EXPECT_EQ(offCount, 20);
}

TEST_F(DisplayFrame, PhasesRunInOrderAndAfterFrameFollows) {
    std::vector<std::string> log;
    LoggingTimeline timeline(log);
    auto s = std::make_shared<rt::Sprite>();
    s->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("enterFrame"); });
    s->addEventListener(Event::EXIT_FRAME, [&](Event&) { log.push_back("exitFrame"); });
    stage->setAfterFrame([&] { log.push_back("after"); });
    stage->setFrameRate(10);
    // At 10 frames a second, 100 ms is exactly one frame, so each entry appears once. The exit
    // event comes after the scripts, and the callback of the stage closes the frame.
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"advance", "enterFrame", "construct", "scripts", "exitFrame",
                                             "after"}));
}

TEST_F(DisplayFrame, AListenerDestroyedDuringTheFrameIsSkipped) {
    auto first = std::make_shared<rt::Sprite>();
    auto second = std::make_shared<rt::Sprite>();
    int secondCalls = 0;
    // first registered earlier and is called earlier, so second dies in the very first frame,
    // before its turn. In the two frames that follow, reset acts on an empty pointer and does
    // nothing.
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) { second.reset(); });
    second->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++secondCalls; });
    stage->setFrameRate(10);
    clock.advance(300);
    EXPECT_EQ(secondCalls, 0);
}

} // namespace
