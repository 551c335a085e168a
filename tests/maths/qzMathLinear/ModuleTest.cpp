// Both bundles of the linear tool loaded as the shelf loads them, shown under a host, driven by
// pointer clicks to the six default rows with the objective, the region and its dots, photographed
// and closed through the close dialog.
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace physicstest;

class LinearModule : public ModuleStage, public ::testing::TestWithParam<const char*> {
protected:
    LinearModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam()); }

    std::string text(const std::string& name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(findDescendant(module, name));
        return field ? field->text() : "<none>";
    }
};

// Also the pictures for the docs and the catalogue.
TEST_P(LinearModule, ShowsTheRegionOfTheDefaultRowsAndLeavesThroughTheCloseDialog) {
    ASSERT_TRUE(module);
    for (const auto& line : debug.lines()) {
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("has no part"), std::string::npos) << line;
    }
    click("menu");
    for (int n = 1; n <= 6; ++n)
        click("checkbox" + std::to_string(n));
    click("checkboxp");
    click("icon1");
    click("icon2");
    EXPECT_EQ(text("x6") + " " + text("y6") + " " + text("p6"), "1.33 2 7.33");
    EXPECT_EQ(text("p"), "0");

    fs::path dir = fs::path(KESTROVA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string base = (dir / GetParam()).string();
    EXPECT_TRUE(rt::saveStagePng(*stage, base + "_region.png"));
    EXPECT_GT(fs::file_size(base + "_region.png"), 10000u);

    click("close");
    click("yes");
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, LinearModule, ::testing::Values("qzMathLinear", "qzMathLinear_ce"),
                         [](const auto& edition) { return std::string(edition.param); });

} // namespace
