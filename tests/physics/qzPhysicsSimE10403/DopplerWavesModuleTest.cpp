// Both bundles of the wave-front module loaded as the shelf loads them, put on a stage under a
// host, run by pointer clicks, closed through their close button, and photographed with crowded fronts.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

class DopplerWavesModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    DopplerWavesModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            rt::FrameLoop::instance().runFrame();
    }
};

TEST_P(DopplerWavesModule, StartsStopsAndClosesByItsButtons) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    click("start_btn");
    EXPECT_TRUE(shown("stop_btn"));
    EXPECT_FALSE(shown("start_btn"));
    click("stop_btn");
    EXPECT_TRUE(shown("start_btn"));
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
}

// Pictures for the docs and the catalogue: the source at full speed toward larger x with the most
// fronts on screen.
TEST_P(DopplerWavesModule, PhotographsCrowdedFronts) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    // The knob dragged past the track's right end: +10.
    auto knob = findDescendant(module, "node");
    ASSERT_TRUE(knob);
    const auto k = knob->getBounds(stage.get());
    input.press(k.x + k.width / 2, k.y + k.height / 2);
    input.move(k.x + 400, k.y + k.height / 2);
    input.release(k.x + 400, k.y + k.height / 2);
    click("start_btn");
    ticks(150);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_crowded.png"));
    EXPECT_GT(fs::file_size(base + "_crowded.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, DopplerWavesModule,
                         ::testing::Values("qzPhysicsSimE10403", "qzPhysicsSimE10403_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
