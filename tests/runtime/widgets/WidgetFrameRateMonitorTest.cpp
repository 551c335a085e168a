// The frame-rate and memory monitor: its figures over whole seconds of a virtual clock.
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/widgets/FrameRateMonitor.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Feeds a frame-rate monitor from a stage on a virtual clock and reads its figures and text. As
// the clock advances, the stage sends ENTER_FRAME and the listener passes each one on to update(),
// which is how the monitor counts frames. The memory source is a fixed value that a test can
// change between seconds.
class WidgetFrameRateMonitor : public ::testing::Test {
protected:
    WidgetFrameRateMonitor() {
        stage->setFrameRate(24);
        stage->addChild(monitor);
        stage->addEventListener(Event::ENTER_FRAME, [this](Event&) { monitor->update(); });
    }
    // Members are built in this order: the stage needs the clock, and the monitor needs the memory
    // source.
    VirtualClock clock;
    ClockScope scope{clock};
    std::shared_ptr<FixedProcessMemory> memory = std::make_shared<FixedProcessMemory>(100u << 20);
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768, clock);
    std::shared_ptr<FrameRateMonitor> monitor = FrameRateMonitor::create(memory);
};

TEST_F(WidgetFrameRateMonitor, CountsTheFramesOfEachSecondAgainstTheStageRate) {
    EXPECT_FALSE(monitor->framesPerSecond()) << "nothing measured yet";
    // No whole second has passed, so the text has a dash for the measured rate beside the stage's
    // 24.
    clock.advance(500);
    EXPECT_NE(monitor->text().find("FPS: - / 24"), std::string::npos) << monitor->text();
    // At 2050 ms two whole seconds are complete, which gives the two history entries checked
    // below.
    clock.advance(1550);
    ASSERT_TRUE(monitor->framesPerSecond());
    EXPECT_NEAR(*monitor->framesPerSecond(), 24, 0.5);
    EXPECT_NEAR(monitor->msPerFrame(), 1000.0 / 24, 1);
    EXPECT_NE(monitor->text().find("FPS: 24 / 24"), std::string::npos) << monitor->text();
    // 1000 / 24 is 41.67, shown rounded to 42.
    EXPECT_NE(monitor->text().find("MS: 42"), std::string::npos) << monitor->text();
    EXPECT_EQ(monitor->fpsHistory().size(), 2u);

    stage->setFrameRate(12);
    // The second under way at the change mixes both rates. Three more seconds leave a last full
    // one with 12 frames only.
    clock.advance(3000);
    EXPECT_NEAR(*monitor->framesPerSecond(), 12, 0.5);
    EXPECT_NE(monitor->text().find("FPS: 12 / 12"), std::string::npos) << monitor->text();
}

TEST_F(WidgetFrameRateMonitor, KeepsThePeakMemoryAndReadsADashWithoutAFigure) {
    clock.advance(1100);
    EXPECT_EQ(monitor->memoryInUse(), 100u << 20);
    memory->set(50u << 20);
    // Another whole second has to end before the lower figure is read. The peak keeps the earlier
    // 100 MB.
    clock.advance(1000);
    EXPECT_EQ(monitor->memoryInUse(), 50u << 20);
    EXPECT_EQ(monitor->memoryPeak(), 100u << 20);
    EXPECT_NE(monitor->text().find("MEM: 50.0 MB"), std::string::npos) << monitor->text();
    EXPECT_NE(monitor->text().find("MAX: 100.0 MB"), std::string::npos) << monitor->text();

    // An absent figure clears the current reading but not the peak.
    memory->set(std::nullopt);
    clock.advance(1000);
    EXPECT_FALSE(monitor->memoryInUse());
    EXPECT_EQ(monitor->memoryPeak(), 100u << 20);
    EXPECT_NE(monitor->text().find("MEM: -"), std::string::npos) << monitor->text();
}

TEST_F(WidgetFrameRateMonitor, WithoutAMemoryServiceOnlyTheFrameFiguresShow) {
    auto bare = FrameRateMonitor::create(nullptr);
    stage->addChild(bare);
    // The listener holds a reference to the local pointer, so no frame may run once this test body
    // has ended.
    stage->addEventListener(Event::ENTER_FRAME, [&bare](Event&) { bare->update(); });
    clock.advance(1100);
    EXPECT_TRUE(bare->framesPerSecond());
    EXPECT_NE(bare->text().find("MEM: -"), std::string::npos) << bare->text();
    EXPECT_NE(bare->text().find("MAX: -"), std::string::npos) << bare->text();
}

TEST_F(WidgetFrameRateMonitor, TheGraphKeepsOnlyItsLastSamples) {
    // One sample is added per second, so five more seconds than the graph holds push out the
    // oldest ones.
    clock.advance(1000.0 * (FrameRateMonitor::GRAPH_SAMPLES + 5));
    EXPECT_EQ(monitor->fpsHistory().size(), FrameRateMonitor::GRAPH_SAMPLES);
}

} // namespace
} // namespace rt
