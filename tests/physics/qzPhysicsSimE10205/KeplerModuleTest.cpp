// Both bundles of the Kepler's-laws module loaded as the shelf loads them, put on a stage under a
// host, run by pointer clicks through both laws, closed through their close button, and
// photographed.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

// Loads the bundle named by the test parameter in its constructor and drives it as a user would,
// through named buttons and an advancing clock. The ModuleStage base supplies the module, stage,
// host, clock and captured debug lines that the test body reads. A failed load shows up as a null
// module, so the body asserts on that before it touches anything else.
class KeplerModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    KeplerModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    // The parameter goes into the file name, so the two editions write separate pictures instead
    // of overwriting one another.
    std::string shot(const std::string& what) const {
        const fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        return (dir / (std::string(GetParam()) + "_" + what + ".png")).string();
    }
};

TEST_P(KeplerModule, RunsBothLawsAndClosesBackToTheShelf) {
    ASSERT_TRUE(module);
    // Loading reports its problems as text, so the captured lines are searched; a module that came
    // up with a part absent would still be non-null.
    for (const auto& line : debug.lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("ContentRander"), std::string::npos) << line;
    }
    auto text = std::dynamic_pointer_cast<rt::TextField>(findDescendant(module, "eccentricity_txt"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "0.40");
    EXPECT_TRUE(rt::saveStagePng(*stage, shot("start")));
    click("first_btn");
    clock.advance(2400);
    click("start_btn");
    clock.advance(2400);
    click("pause_btn");
    EXPECT_TRUE(rt::saveStagePng(*stage, shot("law1")));
    click("second_btn");
    click("start_btn");
    clock.advance(3600);
    click("pause_btn");
    EXPECT_TRUE(rt::saveStagePng(*stage, shot("law2")));
    // An existing PNG proves little; one of more than 10000 bytes cannot be an empty or cut-off
    // file.
    EXPECT_GT(fs::file_size(shot("law2")), 10000u);
    click("closeAppButton");
    // Exactly one return to the host is expected from one click.
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, KeplerModule,
                         ::testing::Values("qzPhysicsSimE10205", "qzPhysicsSimE10205_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
