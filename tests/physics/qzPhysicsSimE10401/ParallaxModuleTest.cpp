// Both bundles of the parallax module loaded as the shelf loads them, put on a stage under a host,
// photographed with the eye at the track's right end at distances 0 and 8, and closed through their
// close button.
#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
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

// The ModuleStage base is built first, so the stage, host and input exist when the constructor
// body loads the bundle.
class ParallaxModule : public ::testing::TestWithParam<const char*>, protected ModuleStage {
protected:
    ParallaxModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const {
        return findDescendant(module, name);
    }
    // Creates the folder if needed and puts the edition in the name, so the two editions do not
    // overwrite each other's pictures.
    std::string shot(const std::string& what) const {
        const fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        return (dir / (std::string(GetParam()) + "_" + what + ".png")).string();
    }
    // Drags the eye from its place to the stage's x.
    void dragEyeTo(double x) {
        // The bounds are read once, before the press, because they change as the eye moves. The
        // release ends the drag, so later pointer moves leave the eye in place.
        rt::Rectangle r = part("eye")->getBounds(stage.get());
        input.move(r.x + r.width / 2, r.y + r.height / 2);
        input.press(r.x + r.width / 2, r.y + r.height / 2);
        input.move(x, r.y);
        input.release(x, r.y);
    }
    void setDistance(double d) {
        auto slider = std::dynamic_pointer_cast<qzPhysicsUI::HScrollBar>(part("position1"));
        // A failed ASSERT leaves only this helper. The calling test is marked failed but runs on.
        ASSERT_TRUE(slider);
        slider->setValue(d);
        slider->dispatchEvent(rt::Event(qzPhysicsEvents::ScrollBarEvent::SCROLL));
    }
};

TEST_P(ParallaxModule, ShowsBothEndsOfTheDistanceAndClosesBackToTheShelf) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    // The target lies past the track's right end, so the eye is held there. A turn of exactly -45
    // confirms that it arrived.
    dragEyeTo(1000);
    EXPECT_DOUBLE_EQ(part("eye")->rotation(), -45);
    setDistance(0);
    EXPECT_TRUE(rt::saveStagePng(*stage, shot("distance0")));
    setDistance(8);
    EXPECT_TRUE(rt::saveStagePng(*stage, shot("distance8")));
    // A size floor catches a picture that was written but is blank, since a PNG of one flat colour
    // compresses to far less.
    EXPECT_GT(fs::file_size(shot("distance8")), 10000u);
    clickCentre(input, *stage, *part("closeAppButton"));
    EXPECT_EQ(host->backs, 1);
    // Closing also resets the document: the eye is back in the middle, where its turn is 0.
    EXPECT_DOUBLE_EQ(part("eye")->rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ParallaxModule,
                         ::testing::Values("qzPhysicsSimE10401", "qzPhysicsSimE10401_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
