// Both bundles of the trigonometric tool loaded as the shelf loads them, shown under a host, with
// the edition's library on screen, and left through the close dialog.
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using physicstest::findDescendant;

// The package is both the bundle to load and the test's name suffix, so it has to be unique and
// keep to letters, digits and underscores.
struct EditionCase {
    const char* package;
    const char* title;
};

class TrigonometricModule : public physicstest::ModuleStage, public ::testing::TestWithParam<EditionCase> {
protected:
    // The parameter is already set when the constructor runs, so each edition is loaded before its
    // test body starts.
    TrigonometricModule() { loadAndShow(KESTROVA_CONTENT_DIR, GetParam().package); }
};

TEST_P(TrigonometricModule, ShowsTheEditionsScreenAndLeavesThroughTheCloseDialog) {
    // Stops here when loading failed, before the searches below start from a null module.
    ASSERT_TRUE(module) << "the bundle loads";
    auto title = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(findDescendant(module, "title"));
    ASSERT_TRUE(title);
    // The text field is taken as the last child of the title, by position and not by name.
    auto titleText = std::dynamic_pointer_cast<rt::TextField>(title->getChildAt(title->numChildren() - 1));
    ASSERT_TRUE(titleText);
    EXPECT_EQ(titleText->text(), GetParam().title);
    // "text" is searched for inside tip1, because the name alone could match another part's field.
    auto tipText =
        std::dynamic_pointer_cast<rt::TextField>(findDescendant(findDescendant(module, "tip1"), "text"));
    ASSERT_TRUE(tipText);
    EXPECT_EQ(tipText->text(), "(0°,0)");
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("BaseScene:"), std::string::npos) << line;

    // "close" only asks; leaving takes the "yes" as well, and the host must be told exactly once.
    click("close");
    click("yes");
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, TrigonometricModule,
                         ::testing::Values(EditionCase{"qzMathTrigonometric", "Trigonometric graphs"},
                                           EditionCase{"qzMathTrigonometric_ce", "三角函數圖像"}),
                         [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
