// Both bundles of the geocentric model loaded as the shelf loads them, put on a stage under a host,
// run by pointer clicks with two trails on, closed through their close button, and photographed.
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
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

class GeocentricModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    GeocentricModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    // Pixels drawn on a trail's surface.
    int drawn(const std::string& trail) const {
        auto surface = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(findDescendant(module, trail));
        auto bitmap = surface ? surface->getChild<rt::Bitmap>("pixels") : nullptr;
        if (!bitmap) return -1;
        const auto& data = *bitmap->bitmapData();
        int n = 0;
        for (int i = 0; i < data.width() * data.height(); ++i)
            n += data.data()[i] != 0;
        return n;
    }
};

TEST_P(GeocentricModule, RunsWithTwoTrailsAndClosesBackToTheShelf) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    click("startButton");
    click("venCb");
    click("marsCb");
    clock.advance(6000);
    EXPECT_TRUE(findDescendant(module, "venTrail")->visible());
    EXPECT_GT(drawn("venTrail"), 300);
    EXPECT_GT(drawn("marsTrail"), 100);
    EXPECT_FALSE(findDescendant(module, "merTrail")->visible());
    click("pauseButton");
    click("resetButton");
    EXPECT_EQ(drawn("venTrail"), 0);
    EXPECT_FALSE(findDescendant(module, "venTrail")->visible());
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
}

// Writes pictures of the screen for the docs and the catalogue: the start, and every trail drawn
// over one and a half revolutions of the Sun.
TEST_P(GeocentricModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    for (const char* box : {"merCb", "venCb", "marsCb", "jupCb", "satCb"})
        click(box);
    click("startButton");
    clock.advance(28125);
    click("pauseButton");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_trails.png"));
    click("defCb");
    click("epiCb");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_trails_only.png"));
    EXPECT_GT(fs::file_size(base + "_trails.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, GeocentricModule,
                         ::testing::Values("qzPhysicsSimE10203", "qzPhysicsSimE10203_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
