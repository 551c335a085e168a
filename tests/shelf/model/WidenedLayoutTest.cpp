// Widened layout on screens of several shapes, and the welcome screen's sizes.
#include "shelf/model/WidenedLayout.h"

#include "tests/support/DebugCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using shelf::WidenedLayout;

namespace {

// Checks how the stage, 1024 x 768 at its base, is widened or narrowed to the shape of the screen.
// compute keeps the height at 768, derives the width from the screen's proportions and splits the
// difference from 1024 into a margin m on each side. The rectangles, the scroll pane and the
// welcome pictures are then derived from those figures. The margin is negative on screens narrower
// than 4:3, so what depends on it must work with both signs.
struct ScreenCase {
    double w, h;
    double newwidth, m;
};

class ShelfWidenedLayout : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ShelfWidenedLayout, WidthAndMarginFollowTheScreenShape) {
    ScreenCase c = GetParam();
    WidenedLayout l = WidenedLayout::compute(c.w, c.h);
    EXPECT_NEAR(l.newwidth(), c.newwidth, 1e-9);
    EXPECT_DOUBLE_EQ(l.newheight(), 768);
    EXPECT_NEAR(l.m(), c.m, 1e-9);
    // The longer side counts as the width whichever way the screen is held, so 1080 x 1920 must
    // give the same layout as 1920 x 1080.
    EXPECT_DOUBLE_EQ(l.fullwidth(), std::max(c.w, c.h));
    EXPECT_DOUBLE_EQ(l.fullheight(), std::min(c.w, c.h));
}

// For 1920 x 1080 the width is 768 x 1920 / 1080 = 4096/3 and the margin (4096/3 - 1024) / 2 =
// 512/3. For 1280 x 1024 the width is 960 and the margin -32.
INSTANTIATE_TEST_SUITE_P(Screens, ShelfWidenedLayout,
                         ::testing::Values(ScreenCase{1024, 768, 1024, 0}, ScreenCase{2048, 1536, 1024, 0},
                                           ScreenCase{1920, 1080, 4096.0 / 3, 512.0 / 3},
                                           ScreenCase{1080, 1920, 4096.0 / 3, 512.0 / 3}, // portrait
                                           ScreenCase{1280, 1024, 960, -32},
                                           ScreenCase{1024, 1280, 960, -32}), // portrait
                         [](const auto& screen) {
                             return std::to_string(int(screen.param.w)) + "x" +
                                    std::to_string(int(screen.param.h));
                         });

TEST(ShelfWidenedLayoutDerived, RectanglesAndScrollPaneSpanTheVisibleArea) {
    WidenedLayout wide = WidenedLayout::compute(1920, 1080);
    double m = 512.0 / 3;
    // The area under the bar starts 32 points lower and is 32 shorter, so both rectangles end at
    // 768.
    for (auto [rect, y] : {std::pair{wide.fullScreenRect(), 0.0}, {wide.underBarRect(), 32.0}}) {
        EXPECT_NEAR(rect.x, -m, 1e-9);
        EXPECT_DOUBLE_EQ(rect.y, y);
        EXPECT_NEAR(rect.width, 1024 + 2 * m, 1e-9);
        EXPECT_DOUBLE_EQ(rect.height, 768 - y);
    }
    EXPECT_DOUBLE_EQ(wide.welcomeX(1024), -m);

    WidenedLayout narrow = WidenedLayout::compute(1280, 1024);
    // Twice the margin of -32 is added to the pane's width, 1000 - 64 = 936, and the full-screen
    // rectangle starts inside the stage at x = 32.
    EXPECT_DOUBLE_EQ(narrow.scrollPaneWidth(1000), 936); // narrows by 64
    EXPECT_DOUBLE_EQ(narrow.fullScreenRect().x, 32);
}

TEST(ShelfWidenedLayoutDerived, WelcomeMidKeepsItsSizeRelativeToTheBackground) {
    WidenedLayout l = WidenedLayout::compute(1920, 1080);
    double rate = WidenedLayout::welcomeRate(1536); // a background picture drawn at twice the stage height
    EXPECT_DOUBLE_EQ(rate, 2);
    // The rate of 2 is 1536 / 768. Dividing by it turns 400 x 300 into 200 x 150, which is then
    // centred in the widened width and the height of 768.
    rt::Rectangle mid = l.welcomeMidRect(400, 300, rate);
    EXPECT_DOUBLE_EQ(mid.width, 200);
    EXPECT_DOUBLE_EQ(mid.height, 150);
    EXPECT_NEAR(mid.x, (4096.0 / 3 - 200) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(mid.y, (768 - 150) / 2.0);
}

TEST(ShelfWidenedLayoutDerived, UnusableSizesFallBackAndAreReported) {
    rt::test::DebugCapture debug;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A zero, a negative and a NaN side each give the plain 1024-wide layout with no margin, so no
    // division by zero or NaN reaches the results.
    for (auto [w, h] : {std::pair{0.0, 0.0}, {1920.0, 0.0}, {-5.0, 768.0}, {nan, 768.0}}) {
        WidenedLayout l = WidenedLayout::compute(w, h);
        EXPECT_DOUBLE_EQ(l.newwidth(), 1024) << w << " x " << h;
        EXPECT_DOUBLE_EQ(l.m(), 0);
    }
    EXPECT_DOUBLE_EQ(WidenedLayout::compute(1920, 1080, 0).newheight(), 768);
    EXPECT_DOUBLE_EQ(WidenedLayout::welcomeRate(0), 1);
    // Four lines come from the loop, one from the zero stage height and one from the zero picture
    // height. The count is taken before the last call so that this call cannot affect it.
    EXPECT_EQ(debug.lines().size(), 6u);
    // A zero rate keeps the centre picture at its own size.
    EXPECT_DOUBLE_EQ(WidenedLayout::compute(1024, 768).welcomeMidRect(100, 50, 0).width, 100);
}

} // namespace
