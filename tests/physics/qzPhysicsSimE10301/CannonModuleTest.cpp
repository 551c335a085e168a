// Both bundles of the cannon loaded as the shelf loads them, put on a stage under a host, fired and
// cleared by the pointer, closed through their close button, and photographed with a whole orbit.
#include "physics/qzPhysicsSimE10301/view/NewtMtn.h"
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

class CannonModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    CannonModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    int fireFrame() const {
        return std::dynamic_pointer_cast<rt::MovieClip>(findDescendant(module, "fire_mc"))->currentFrame();
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            rt::FrameLoop::instance().runFrame();
    }
    // The knob dragged from its place to past the track's right end: 10.5.
    void dragToTop() {
        auto knob = findDescendant(module, "node");
        ASSERT_TRUE(knob);
        const auto k = knob->getBounds(stage.get());
        input.press(k.x + k.width / 2, k.y + k.height / 2);
        input.move(k.x + 400, k.y + k.height / 2);
        input.release(k.x + 400, k.y + k.height / 2);
    }
};

TEST_P(CannonModule, FiresClearsAndClosesByItsButtons) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    ticks(2);
    click("fire_mc");
    EXPECT_EQ(fireFrame(), 2);
    ticks(20);
    click("fire_mc");
    EXPECT_EQ(fireFrame(), 1);
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
}

// Pictures for the docs and the catalogue: the whole orbit at the highest speed, and a fall at the
// start speed.
TEST_P(CannonModule, PhotographsAnOrbitAndAFall) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    ticks(2);
    click("fire_mc");
    ticks(30);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_fall.png"));
    click("fire_mc");
    dragToTop();
    ticks(2);
    click("fire_mc");
    ticks(700);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_orbit.png"));
    EXPECT_GT(fs::file_size(base + "_orbit.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, CannonModule,
                         ::testing::Values("qzPhysicsSimE10301", "qzPhysicsSimE10301_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
