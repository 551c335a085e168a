// Both bundles of the exponential and logarithmic graphs tool loaded as the shelf loads them, put on
// a stage under a host and driven by the pointer and the keyboard: three curves with their tips in
// each edition, photographed, then closed through the close dialog.
#include "runtime/display/MouseEvent.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using physicstest::findDescendant;

class ExpLogModule : public physicstest::ModuleStage, public ::testing::TestWithParam<const char*> {
protected:
    ExpLogModule() {
        stage->setFrameRate(24);
        loadAndShow(KESTROVA_CONTENT_DIR, GetParam());
    }

    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const {
        return findDescendant(module, name);
    }
    std::string text(const std::string& name) const {
        auto field = std::dynamic_pointer_cast<rt::TextField>(part(name));
        return field ? field->text() : "(none)";
    }
    std::string tipText(const std::string& tip) const {
        auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(tip));
        auto field = clip ? std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName("text")) : nullptr;
        return field ? field->text() : "(none)";
    }
    // A press and release at a stage point, then 50 ms.
    void tap(double x, double y) {
        input.move(x, y);
        input.press(x, y);
        input.release(x, y);
        clock.advance(50);
    }
    // Replaces a field's text as a user does: a click into it, the old text deleted, the new typed.
    void typeInto(double x, double y, const std::string& typed) {
        tap(x, y);
        input.keyDown(rt::Keys::END, 0);
        for (int i = 0; i < 3; ++i)
            input.keyDown(rt::Keys::BACKSPACE, 8);
        for (char c : typed)
            input.keyDown(0, static_cast<unsigned char>(c));
        input.keyDown(rt::Keys::ENTER, 13);
        input.keyUp(rt::Keys::ENTER, 13);
    }
};

TEST_P(ExpLogModule, DrawsThreeLogarithmsWithTheirTipsAndClosesThroughItsDialog) {
    ASSERT_TRUE(module);
    EXPECT_EQ(text("text1"), "2");
    EXPECT_EQ(tipText("tip1"), "(0.00,1.00)");
    tap(314, 32); // the menu
    ASSERT_TRUE(part("menu")->visible());
    tap(280, 151); // the function list, then its logarithm row
    tap(280, 203);
    typeInto(312, 189, "3");
    EXPECT_EQ(text("text1"), "3");
    tap(178, 291); // curve 2, f(x + k) with k = 3
    tap(236, 325);
    tap(236, 377);
    typeInto(376, 325, "3");
    tap(178, 377); // curve 3, k·f(x) with k = -2
    tap(236, 411);
    tap(236, 489);
    typeInto(376, 411, "-2");
    EXPECT_EQ(text("text3"), "\xE2\x80\x93"
                             "2");
    tap(34, 374); // the tips
    for (const char* tip : {"tip1", "tip2", "tip3"})
        EXPECT_TRUE(part(tip)->visible()) << tip;
    EXPECT_EQ(tipText("tip1"), "(1.00,0.00)");
    EXPECT_EQ(tipText("tip2"), "(1.00,1.26)");
    EXPECT_EQ(tipText("tip3"), "(1.00,0.00)");
    const std::filesystem::path dir = std::filesystem::path(KESTROVA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt::saveStagePng(*stage, (dir / (std::string(GetParam()) + "_curves.png")).string()));

    tap(992, 32); // close, then yes: back on the shelf
    tap(428, 448);
    EXPECT_EQ(host->backs, 1);
    EXPECT_FALSE(debug.contains("ExpLogScene"));
}

std::string editionName(const ::testing::TestParamInfo<const char*>& param) { return param.param; }

INSTANTIATE_TEST_SUITE_P(BothEditions, ExpLogModule, ::testing::Values("qzMathExpLog", "qzMathExpLog_ce"),
                         editionName);

} // namespace
