// Both bundles of the radioactive decay loaded as the shelf loads them, put on a stage under a host,
// driven by pointer clicks through a beta decay, closed through their close button, and photographed.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"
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
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

// Runs each edition's bundle as a whole screen on a virtual clock. The fixture loads the module
// and shows it under a host before a test body starts; the tests then click its parts by instance
// name, move the clock forward and read back labels, frames and visibility. Time passes only
// through the clock the fixture owns, so a decay plays out without waiting. Each test first
// asserts that the module loaded, since the helpers dereference it.
struct EditionCase {
    // Names the bundle to load, and also the picture files and the test's suffix.
    const char* package;
    const char* alpha; // the list's first label as the display shows it
};

class DecayModule : public ::testing::TestWithParam<EditionCase> {
protected:
    // The factories go in before the bundle is loaded. A failed load leaves module null for the
    // tests to report, because a constructor cannot use the fatal ASSERT macros.
    DecayModule() {
        rt::installStandardFactories(names);
        stage->setFrameRate(30);
        stage->addChild(host);
        module = loadModuleBundle(target, clock, KESTROVA_CONTENT_DIR, GetParam().package);
        if (module) showModule(*host, module, clock);
    }

    // Looks among the module's direct children and gives null when the name is absent or the part
    // is not a T.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(module->getChildByName(name));
    }
    // Each comparison adds 0 or 1, so the sum is the number of balls whose label is "proton". All
    // of ball1 to ball42 must exist as clips.
    int protons() const {
        int count = 0;
        for (int i = 1; i <= 42; ++i)
            count += part<rt::MovieClip>("ball" + std::to_string(i))->currentFrameLabel() == "proton";
        return count;
    }
    // Moves the clock on after the click so that what it sets off can run. A failed assertion here
    // leaves only this helper, not the calling test.
    void click(const std::shared_ptr<rt::DisplayObject>& o) {
        ASSERT_TRUE(o);
        physicstest::clickCentre(input, *stage, *o);
        clock.advance(50);
    }
    std::shared_ptr<rt::DisplayObjectContainer> openList() {
        auto display = findDescendant(module, "typeDisplay");
        click(display);
        // The list is the display's sibling at index 1 in their common parent; the result is null
        // if that child is no container.
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(display->parent()->getChildAt(1));
    }

    // Members are built in this order and destroyed in reverse: the clock comes first because the
    // scopes, the tween engine and the stage are given it, and the debug capture is in place
    // before the constructor body loads the bundle.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    std::shared_ptr<rt::TweenEngine> engine = rt::TweenEngine::create(clock);
    rt::TweenEngineScope engineScope{*engine};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::MovieClip> module;
};

TEST_P(DecayModule, StartsOnAlphaWithEveryPartOfTheScreen) {
    ASSERT_TRUE(module);
    auto shownText = std::dynamic_pointer_cast<rt::TextField>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(findDescendant(module, "typeDisplay"))
            ->getChildByName("txt"));
    ASSERT_TRUE(shownText);
    EXPECT_EQ(shownText->text(), GetParam().alpha);
    EXPECT_TRUE(part("stateLabel")->visible());
    EXPECT_FALSE(part("textInfo")->visible());
    EXPECT_EQ(protons(), 18);
    EXPECT_EQ(stage->frameRate(), 30) << "the rate before the add";
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

TEST_P(DecayModule, ABetaDecayChosenAndPressedEndsWithBall28AProton) {
    ASSERT_TRUE(module);
    auto list = openList();
    ASSERT_TRUE(list && list->visible());
    // Row 1 is the beta decay; row 0 is alpha and row 2 gamma.
    click(list->getChildAt(1));
    click(part("decayButton"));
    EXPECT_FALSE(part<rt::InteractiveObject>("decayButton")->mouseEnabled());
    clock.advance(4000);
    EXPECT_FALSE(part("ani2")->visible());
    EXPECT_FALSE(part("stateLabel")->visible());
    EXPECT_EQ(part<rt::MovieClip>("ball28")->currentFrame(), 2);
    // One ball has turned into a proton, so the starting 18 become 19.
    EXPECT_EQ(protons(), 19);
    click(part("closeAppButton"));
    EXPECT_EQ(host->backs, 1);
    // Closing also puts the screen back: ball28 is on its first frame again.
    EXPECT_EQ(part<rt::MovieClip>("ball28")->currentFrame(), 1);
}

// Writes pictures of the screen for the docs: the start with the list open, and a gamma emission
// with its clip, description and equation.
TEST_P(DecayModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    // The package name keeps the two editions' pictures apart in the shared folder.
    const std::string base = (dir / GetParam().package).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    auto list = openList();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_list.png"));
    click(list->getChildAt(2));
    click(part("decayButton"));
    clock.advance(4400);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_gamma.png"));
    EXPECT_GT(fs::file_size(base + ".png"), 10000u);
}

// Runs every DecayModule test once per edition. The package names serve as suffixes because they
// hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Editions, DecayModule,
                         ::testing::Values(EditionCase{"qzPhysicsBook5Sim2_2", "Alpha decay"},
                                           EditionCase{"qzPhysicsBook5Sim2_2_ce", "a 衰變"}),
                         [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
