// Both bundles of the building envelope loaded as the shelf loads them, put on a stage under a host,
// driven by pointer clicks, closed through their close button, and photographed.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

struct EditionCase {
    const char* package;
    const char* startingWall; // the display's text after a reset
};

class EnvelopeModule : public ::testing::TestWithParam<EditionCase> {
protected:
    EnvelopeModule() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        module = loadModuleBundle(target, clock, KESTROVA_CONTENT_DIR, GetParam().package);
        if (module) show();
    }

    // What the host does on each show: add the module, then init().
    void show() { showModule(*host, module, clock); }

    // A part by its path of instance names from the module, "a/b/c".
    template <class T = rt::DisplayObject> std::shared_ptr<T> at(const std::string& path) const {
        std::shared_ptr<rt::DisplayObject> o = module;
        std::istringstream parts(path);
        for (std::string name; o && std::getline(parts, name, '/');)
            o = findDescendant(o, name);
        return std::dynamic_pointer_cast<T>(o);
    }
    int frame(const std::string& path) const {
        auto clip = at<rt::MovieClip>(path);
        return clip ? clip->currentFrame() : -1;
    }
    std::string label(const std::string& path) const {
        auto clip = at<rt::MovieClip>(path);
        return clip ? clip->currentLabel() : "";
    }
    bool shown(const std::string& path) const {
        auto o = at(path);
        return o && o->visible();
    }
    double bar() const {
        auto b = at("scoreDisplay/bar");
        // The width comes back through the bar's scale: compare it to a millionth.
        return b ? std::round(b->width() * 1e6) / 1e6 : -1;
    }

    void click(const std::shared_ptr<rt::DisplayObject>& o) {
        ASSERT_TRUE(o);
        physicstest::clickCentre(input, *stage, *o);
        clock.advance(50);
    }
    void click(const std::string& path) { click(at(path)); }
    // Opens the list of a display and clicks the row at that position.
    void choose(const std::string& displayPath, int position) {
        auto display = at(displayPath);
        ASSERT_TRUE(display && display->parent());
        click(display);
        // The list: the control holds its display, then the list of rows, then the list's window.
        auto* control = display->parent();
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(control->getChildAt(1));
        ASSERT_TRUE(list && list->visible()) << displayPath << " opens";
        click(list->getChildAt(position));
        EXPECT_FALSE(list->visible()) << displayPath << " closes on the choice";
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage =
        std::make_shared<rt::Stage>(rt::kDesignWidth, rt::kDesignHeight, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::MovieClip> module;
};

TEST_P(EnvelopeModule, StartsOnTheWallsTabWithTheStartingChoices) {
    ASSERT_TRUE(module);
    EXPECT_EQ(bar(), 208);
    EXPECT_TRUE(shown("house1"));
    EXPECT_FALSE(shown("house2"));
    EXPECT_EQ(frame("house1"), 2);
    EXPECT_EQ(frame("wallMaterialMC"), 3);
    EXPECT_TRUE(shown("wallMaterialMC/line1"));
    EXPECT_FALSE(shown("wallMaterialMC/line2"));
    EXPECT_EQ(frame("winStruMC"), 1);
    EXPECT_EQ(frame("winTypeMC"), 2);
    EXPECT_EQ(frame("winLineMC"), 1);
    EXPECT_TRUE(shown("wallContent"));
    EXPECT_FALSE(shown("winContent"));
    EXPECT_EQ(label("selectButtonDisplay/wallButton"), "selected");
    EXPECT_EQ(label("selectButtonDisplay/winButton"), "unselected");
    EXPECT_EQ(label("winContent/deviceButton"), "unselected");
    auto shownText = at<rt::TextField>("wallContent/materailDisplay/txt");
    ASSERT_TRUE(shownText);
    EXPECT_EQ(shownText->text(), GetParam().startingWall);
    // The chosen tab's button lies on top of the other.
    auto tabs = at<rt::DisplayObjectContainer>("selectButtonDisplay");
    EXPECT_EQ(tabs->getChildAt(tabs->numChildren() - 1)->name(), "wallButton");
    // Every part the screen needs is in the art, and nothing went wrong on the way.
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

// Positions: wall 0 brick, 1 metal panel; structure 0 single, 1 double, 2 triple; glass 0 clear,
// 1 low-e, 2 reflective, 3 tinted.
TEST_P(EnvelopeModule, ChoicesMadeWithThePointerSetTheBarAndTheHouse) {
    ASSERT_TRUE(module);
    struct Case {
        int wall, structure, glass;
        bool device;
        double width;
        int house;
    } cases[] = {
        {0, 0, 0, false, 400, 1}, {1, 2, 2, true, 13, 7},   {0, 1, 1, true, 176, 6},
        {0, 1, 3, true, 230, 8},  {0, 1, 3, false, 306, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wall << c.structure << c.glass << c.device);
        click("resetButton");
        choose("wallContent/materailDisplay", c.wall);
        EXPECT_EQ(frame("wallMaterialMC"), c.wall + 1);
        click("selectButtonDisplay/winButton");
        choose("winContent/structureDisplay", c.structure);
        choose("winContent/typeDisplay", c.glass);
        if (c.device) click("winContent/deviceButton");
        EXPECT_EQ(bar(), c.width);
        EXPECT_EQ(frame("house2"), c.house);
        EXPECT_EQ(frame("winStruMC"), c.structure + 1);
        EXPECT_EQ(frame("winTypeMC"), c.glass + 1);
        // Back on the walls tab: the same house and the same bar.
        click("selectButtonDisplay/wallButton");
        EXPECT_EQ(frame("house1"), c.house);
        EXPECT_EQ(bar(), c.width);
    }
}

TEST_P(EnvelopeModule, TheDeviceAddsFourFramesToTheHouseAndAQuarterOffTheBar) {
    ASSERT_TRUE(module);
    click("selectButtonDisplay/winButton");
    choose("winContent/typeDisplay", 3);
    EXPECT_EQ(frame("house2"), 4);
    EXPECT_EQ(bar(), 272);
    click("winContent/deviceButton");
    EXPECT_EQ(label("winContent/deviceButton"), "selected");
    EXPECT_EQ(frame("house2"), 8);
    EXPECT_EQ(bar(), 204);
    click("winContent/deviceButton");
    EXPECT_EQ(frame("house2"), 4);
    EXPECT_EQ(bar(), 272);
}

TEST_P(EnvelopeModule, OnlyTheTabsPartsFollowTheTab) {
    ASSERT_TRUE(module);
    choose("wallContent/materailDisplay", 3);
    EXPECT_EQ(frame("wallMaterialMC"), 4);
    EXPECT_TRUE(shown("wallMaterialMC/line1"));
    EXPECT_FALSE(shown("wallMaterialMC/line2"));
    const double width = bar();
    click("selectButtonDisplay/winButton");
    EXPECT_FALSE(shown("wallMaterialMC/line1"));
    EXPECT_TRUE(shown("wallMaterialMC/line2"));
    EXPECT_EQ(frame("winLineMC"), 2);
    EXPECT_TRUE(shown("winContent"));
    EXPECT_FALSE(shown("wallContent"));
    EXPECT_TRUE(shown("house2"));
    EXPECT_FALSE(shown("house1"));
    EXPECT_EQ(label("selectButtonDisplay/winButton"), "selected");
    auto tabs = at<rt::DisplayObjectContainer>("selectButtonDisplay");
    EXPECT_EQ(tabs->getChildAt(tabs->numChildren() - 1)->name(), "winButton");
    // Choosing the chosen tab again changes nothing.
    click("selectButtonDisplay/winButton");
    EXPECT_EQ(frame("wallMaterialMC"), 4);
    EXPECT_EQ(bar(), width);
    click("selectButtonDisplay/wallButton");
    EXPECT_TRUE(shown("wallMaterialMC/line1"));
    EXPECT_FALSE(shown("wallMaterialMC/line2"));
    EXPECT_EQ(frame("winLineMC"), 1);
    // Choosing the entry already chosen keeps the picture and the bar.
    choose("wallContent/materailDisplay", 3);
    EXPECT_EQ(frame("wallMaterialMC"), 4);
    EXPECT_EQ(bar(), width);
}

TEST_P(EnvelopeModule, ResetAndInitBringTheStartBackFromAnyChoices) {
    ASSERT_TRUE(module);
    auto change = [&] {
        choose("wallContent/materailDisplay", 1);
        click("selectButtonDisplay/winButton");
        choose("winContent/typeDisplay", 3);
        click("winContent/deviceButton");
        ASSERT_NE(bar(), 208);
    };
    change();
    click("resetButton");
    EXPECT_EQ(bar(), 208);
    EXPECT_EQ(frame("house1"), 2);
    EXPECT_TRUE(shown("house1"));
    EXPECT_EQ(label("winContent/deviceButton"), "unselected");
    change();
    dynamic_cast<rt::ContentDocument&>(*module).init();
    EXPECT_EQ(bar(), 208);
    EXPECT_EQ(frame("house1"), 2);
    EXPECT_EQ(frame("wallMaterialMC"), 3);
}

TEST_P(EnvelopeModule, TheCloseButtonLeavesForTheShelfInTheStartingState) {
    ASSERT_TRUE(module);
    click("selectButtonDisplay/winButton");
    choose("winContent/typeDisplay", 0);
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
    EXPECT_FALSE(module->parent());
    EXPECT_EQ(bar(), 208);
    EXPECT_TRUE(shown("wallContent"));
    // Shown again from the cache, it works as before.
    show();
    choose("wallContent/materailDisplay", 0);
    EXPECT_EQ(bar(), 260);
}

TEST_P(EnvelopeModule, WindowButtonsChangeNothingWithoutAWindow) {
    ASSERT_TRUE(module);
    for (const char* name : {"maxAppButton", "minAppButton", "restoreAppButton", "somethingElse"}) {
        auto button = std::make_shared<rt::Sprite>();
        button->setName(name);
        button->graphics().beginFill(0);
        button->graphics().drawRect(0, 0, 10, 10);
        module->addChild(button);
        click(button);
        module->removeChild(button);
    }
    EXPECT_EQ(frame("screenSwitch"), 1);
    EXPECT_EQ(bar(), 208);
    EXPECT_TRUE(shown("wallContent"));
}

// Writes pictures of the screen for the docs: the start, and the windows tab with tinted glass and
// the device fitted.
TEST_P(EnvelopeModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam().package).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    click("selectButtonDisplay/winButton");
    choose("winContent/structureDisplay", 1);
    choose("winContent/typeDisplay", 3);
    click("winContent/deviceButton");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_windows.png"));
    click(at("winContent/typeDisplay"));
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_list.png"));
    EXPECT_GT(fs::file_size(base + ".png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, EnvelopeModule,
    ::testing::Values(EditionCase{"qzPhysicsBookE3Sim3_3", "Lightweight concrete wall (20 cm thick)"},
                      EditionCase{"qzPhysicsBookE3Sim3_3_ce", "輕質混凝土牆 (20 cm 厚)"}),
    [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
