// Both bundles of escape velocity loaded as the shelf loads them, put on a stage under a host, run
// by pointer clicks to a fall and an escape on the Moon, closed through their close button, and
// photographed.
#include "physics/qzPhysicsSimE10302/model/Launch.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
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
using qzPhysicsSimE10302::TICK_MS;

class EscapeModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    EscapeModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    void click(const std::string& name, int times = 1) {
        auto o = findDescendant(module, name);
        ASSERT_TRUE(o) << name;
        for (int i = 0; i < times; ++i)
            clickCentre(input, *stage, *o);
    }
    // On the Moon from 1.0: `presses` of plus, launch, and `ticks` of the launch timer.
    void launchOnTheMoon(int presses, int ticks) {
        click("moon");
        click("addButton", presses);
        click("dialbtn");
        clock.advance(TICK_MS * ticks);
    }
};

TEST_P(EscapeModule, FallsAtTwoPointThreeEscapesAtTwoPointFourAndCloses) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    launchOnTheMoon(13, 120);
    EXPECT_TRUE(shown("fail"));
    EXPECT_FALSE(shown("success"));
    click("dialbtn");
    click("addButton");
    click("dialbtn");
    clock.advance(TICK_MS * 134);
    EXPECT_TRUE(shown("success"));
    EXPECT_FALSE(shown("fail"));
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    EXPECT_FALSE(shown("success"));
}

// Writes pictures of the screen for the docs and the catalogue: the start, a fall on the Moon and
// an escape from the Earth at the tick its success shows.
TEST_P(EscapeModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    launchOnTheMoon(13, 120);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_fall.png"));
    click("dialbtn");
    click("earth");
    // 11.2 km/s from 2.3.
    click("addButton", 89);
    auto earth = findDescendant(module, "earth");
    input.move(earth->x() + 20, earth->y());
    click("dialbtn");
    clock.advance(TICK_MS * 134);
    EXPECT_TRUE(shown("success"));
    // Jupiter's plain label beside the Earth's highlighted one.
    auto jupiter = findDescendant(module, "jupiter");
    input.move(jupiter->x(), jupiter->y());
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_success.png"));
    EXPECT_GT(fs::file_size(base + "_success.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, EscapeModule,
                         ::testing::Values("qzPhysicsSimE10302", "qzPhysicsSimE10302_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
