// Both bundles of the black-body module loaded as the shelf loads them, put on a stage under a host,
// stepped by their buttons, closed through their close button, and photographed at two temperatures.
#include "physics/qzPhysicsSimE10402/view/Main.h"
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

class BlackBodyModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    BlackBodyModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    std::string readout() const {
        return std::dynamic_pointer_cast<rt::TextField>(findDescendant(module, "degreeTxt"))->text();
    }
};

TEST_P(BlackBodyModule, StepsAndClosesByItsButtons) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    EXPECT_EQ(readout(), "6500");
    click("addButton");
    EXPECT_EQ(readout(), "6525");
    click("desButton");
    click("desButton");
    EXPECT_EQ(readout(), "6475");
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    EXPECT_EQ(readout(), "6500") << "closing runs init()";
}

// Pictures for the docs and the catalogue: the start at 6500 K and the top of the range.
TEST_P(BlackBodyModule, PhotographsTwoTemperatures) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_6500.png"));
    auto knob = findDescendant(module, "node");
    ASSERT_TRUE(knob);
    const auto k = knob->getBounds(stage.get());
    input.press(k.x + k.width / 2, k.y + k.height / 2);
    input.move(k.x + k.width / 2, k.y - 400);
    input.release(k.x + k.width / 2, k.y - 400);
    EXPECT_EQ(readout(), "10000");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_10000.png"));
    EXPECT_GT(fs::file_size(base + "_10000.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, BlackBodyModule,
                         ::testing::Values("qzPhysicsSimE10402", "qzPhysicsSimE10402_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
