// Both bundles of the ultrasound module loaded as the shelf loads them, put on a stage under a
// host, driven by pointer clicks through a complete show, closed through their close button, and
// photographed.
#include "runtime/display/MovieClip.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "tests/physics/qzPhysicsSimE40203/UltrasoundStage.h"
#include "tests/physics/support/ModuleHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

struct EditionCase {
    const char* package;
    const char* water; // medium 1's display after picking water
};

class UltrasoundModule : public ::testing::TestWithParam<EditionCase>,
                         protected ultrasoundtest::UltrasoundStage {
protected:
    UltrasoundModule() {
        module = loadModuleBundle(target, clock, KESTROVA_CONTENT_DIR, GetParam().package);
        if (module) showModule(*host, module, clock);
    }

    std::shared_ptr<rt::DisplayObject> find(const std::string& name) const {
        return findDescendant(module, name);
    }
    std::string textOf(const std::string& path) const {
        std::shared_ptr<rt::DisplayObject> o = module;
        std::string rest = path;
        while (o && !rest.empty()) {
            const auto cut = rest.find('/');
            const std::string name = rest.substr(0, cut);
            rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
            o = findDescendant(o, name);
        }
        auto field = std::dynamic_pointer_cast<rt::TextField>(o);
        return field ? field->text() : "<none>";
    }
    void click(const std::shared_ptr<rt::DisplayObject>& o) {
        ASSERT_TRUE(o);
        clickCentre(input, *stage, *o);
        clock.advance(50);
    }
    // Opens the list of that display and clicks its row at that position.
    void pickRow(const std::string& display, int row) {
        auto shown = find(display);
        ASSERT_TRUE(shown);
        click(shown);
        auto rows = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shown->parent()->getChildAt(1));
        ASSERT_TRUE(rows && rows->visible());
        click(rows->getChildAt(row));
    }

    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::MovieClip> module;
};

TEST_P(UltrasoundModule, AShowOfWaterOverBoneByClicksThenClose) {
    ASSERT_TRUE(module);
    pickRow("medium1_cmb_ui", 1); // list 1: air, water, ...
    EXPECT_EQ(textOf("medium1_cmb_ui/txt"), GetParam().water);
    pickRow("medium2_cmb_ui", 6); // list 2: air, body fat, organs, blood, soft tissue, muscle, bone
    click(find("start_btn"));
    clock.advance(3800);
    auto waves =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find("percent_txt")->parent()->parentShared());
    ASSERT_TRUE(waves && waves->visible());
    // The incident, the transmitted and the reflected arrow, each shown with its percentage.
    const char* percentages[] = {"(100%)", "(72.85%)", "(27.15%)"};
    for (int i = 0; i < 3; ++i) {
        auto line = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(waves->getChildAt(i));
        ASSERT_TRUE(line && line->visible());
        auto percent = std::dynamic_pointer_cast<rt::TextField>(line->getChildByName("percent_txt"));
        ASSERT_TRUE(percent);
        EXPECT_EQ(percent->text(), percentages[i]);
    }
    expectNoPartMissing();
    click(find("closeAppButton"));
    EXPECT_EQ(host->backs, 1);
}

// Writes pictures of the screen for the docs: a complete show of the start pair, and of body fat
// over bone with list 2 open over it.
TEST_P(UltrasoundModule, Photographs) {
    ASSERT_TRUE(module);
    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam().package).string();
    click(find("start_btn"));
    clock.advance(3800);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_start.png"));
    pickRow("medium2_cmb_ui", 6); // bone below
    pickRow("medium1_cmb_ui", 1); // body fat above (air, body fat, ...)
    click(find("start_btn"));
    clock.advance(3800);
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_fat_bone.png"));
    click(find("medium1_cmb_ui"));
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_list.png"));
    EXPECT_GT(fs::file_size(base + "_start.png"), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Editions, UltrasoundModule,
                         ::testing::Values(EditionCase{"qzPhysicsSimE40203", "Water"},
                                           EditionCase{"qzPhysicsSimE40203_ce", "水"}),
                         [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
