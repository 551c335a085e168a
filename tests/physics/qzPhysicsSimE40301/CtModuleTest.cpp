// Both bundles of the CT scanning loaded as the shelf loads them, put on a stage under a host, driven
// by the pointer through a 20-scan series of the skull, photographed, and closed by their close button.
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

struct EditionCase {
    const char* package;
    const char* skull; // the list's second label as the display shows it
};

class CtModule : public ::testing::TestWithParam<EditionCase>, protected ModuleStage {
protected:
    CtModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam().package); }
    std::string textOf(const std::string& name) const {
        auto field = std::dynamic_pointer_cast<rt::TextField>(findDescendant(module, name));
        return field ? field->text() : "(missing)";
    }
};

// Writes pictures for the docs: the start, the part list open, and 20 scans of the skull.
TEST_P(CtModule, ScansTheSkullTwentyTimesAndCloses) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    const fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam().package).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + ".png"));
    click("partSelectUI");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_list.png"));
    auto display = findDescendant(module, "partSelectUI");
    auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(display->parent()->getChildAt(1));
    ASSERT_TRUE(list && list->visible());
    clickCentre(input, *stage, *list->getChildAt(1));
    EXPECT_EQ(textOf("txt"), GetParam().skull);
    click("autoCb");
    for (int i = 0; i < 8; ++i)
        click("numRightButton");
    EXPECT_EQ(textOf("numberOfScanTxt"), "20");
    click("scanButton");
    clock.advance(10500);
    EXPECT_EQ(textOf("scanCountTxt"), "20");
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_skull20.png"));
    EXPECT_GT(fs::file_size(base + "_skull20.png"), 10000u);
    click("closeAppButton");
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, CtModule,
                         ::testing::Values(EditionCase{"qzPhysicsSimE40301", "skull"},
                                           EditionCase{"qzPhysicsSimE40301_ce", "顱骨"}),
                         [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
