// Both bundles of the reactor loaded as the shelf loads them, put on a stage under a host, driven by
// the pointer through a lowering and a raising of the rods, closed through their close button, and
// photographed.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

// Loads each edition's bundle and works it as a user would, checking it against literal texts and
// positions instead of the model's constants. The fixture loads and shows the module in its
// constructor; the tests then hover and click parts by name and advance the virtual clock, on
// which the rods' sequences run. One test looks at the state after loading, one goes through a
// lowering, a raising and the exit, and one saves pictures to the screenshots folder.
struct EditionCase {
    const char* package;
    const char* documentClass;
    const char* down; // the caption while the rods are up
    const char* up;   // and while they are down
    const char* fuel; // the title of the fuel elements
};

class ReactorModule : public ::testing::TestWithParam<EditionCase> {
protected:
    ReactorModule() {
        rt::installStandardFactories(names);
        stage->setFrameRate(30);
        stage->addChild(host);
        module = loadModuleBundle(target, clock, KESTROVA_CONTENT_DIR, GetParam().package);
        if (module) showModule(*host, module, clock);
    }

    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(module->getChildByName(name));
    }
    std::string text(const std::string& name) const { return part<rt::TextField>(name)->text(); }
    // The caption field sits inside the control button, beyond the reach of part(), which sees
    // direct children only.
    std::string caption() const {
        return std::dynamic_pointer_cast<rt::TextField>(findDescendant(module, "control_text"))->text();
    }
    // The 50 ms count towards whatever the click started: after a click and advance(13000) a
    // sequence is 13050 ms old.
    void click(const std::string& name) {
        ASSERT_TRUE(part(name)) << name;
        clickCentre(input, *stage, *part(name));
        clock.advance(50);
    }
    void hover(const std::string& name) {
        const rt::Rectangle r = part(name)->getBounds(stage.get());
        input.move(r.x + r.width / 2, r.y + r.height / 2);
        clock.advance(50);
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    // A member, so it exists before the constructor's body loads the bundle, and the lines written
    // during loading are there for the tests to read.
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::MovieClip> module;
};

TEST_P(ReactorModule, LoadsWithEveryPartAndTheHeadingFont) {
    ASSERT_TRUE(module);
    EXPECT_EQ(module->className(), GetParam().documentClass);
    EXPECT_EQ(caption(), GetParam().down);
    EXPECT_TRUE(names.font(std::string(GetParam().package) + "_HeadFont"));
    // The module has been added and initialised by now, so the rate set in the fixture must be
    // back.
    EXPECT_EQ(stage->frameRate(), 30) << "the rate before the add";
    // Loading is also judged by its debug lines: one of these phrases fails the test even if the
    // module was created and shown.
    for (const auto& line : debug.lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("not registered"), std::string::npos) << line;
        EXPECT_EQ(line.find("heading font"), std::string::npos) << line;
    }
}

TEST_P(ReactorModule, ThePointerLowersAndRaisesTheRodsAndTheCloseButtonLeaves) {
    ASSERT_TRUE(module);
    hover("part1c");
    click("part1c");
    EXPECT_EQ(text("titlebox"), GetParam().fuel);
    click("btn_control");
    clock.advance(13000);
    EXPECT_EQ(caption(), GetParam().up);
    EXPECT_EQ(part("rods")->y(), 460);
    EXPECT_EQ(part("stopText")->alpha(), 1);
    // The lowering is over, so the button is enabled again and this click raises the rods. 6050 ms
    // later they are at the top, while the rest of the sequence, up to 13 s, is still under way
    // when the close button is clicked.
    click("btn_control");
    clock.advance(6000);
    EXPECT_EQ(caption(), GetParam().down);
    EXPECT_EQ(part("rods")->y(), 394);
    click("btn_quit");
    EXPECT_EQ(host->backs, 1);
}

// Writes pictures of the screen for the docs: the start, a part lit and explained, and the middle
// of the lowering.
TEST_P(ReactorModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam().package).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    hover("part3");
    click("part3");
    clock.advance(300);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_part.png"));
    click("btn_control");
    clock.advance(4000);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_lowering.png"));
    // 50 + 4000 + 9000 ms is past the 13 s of the lowering, so the last picture has the rods down
    // and the water fully tinted.
    clock.advance(9000);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_down.png"));
    // Only the first picture is checked for its size; the others are checked just for having been
    // saved.
    EXPECT_GT(fs::file_size(base + ".png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, ReactorModule,
                         ::testing::Values(EditionCase{"qzPhysicsSimP0401", "reactor", "control rods down",
                                                       "control rods up", "Fuel elements"},
                                           EditionCase{"qzPhysicsSimP0401_ce", "reactorC", "降下控制棒",
                                                       "升高控制棒", "燃料組件"}),
                         [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
