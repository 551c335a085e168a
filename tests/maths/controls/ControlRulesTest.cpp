// The controls' plain rules: numeric entry texts, the drop-down's row geometry, the layout pieces'
// stretch and alignment, and the slider's value arithmetic.
#include "maths/AppLib/control/SliderMath.h"
#include "maths/qzMath/control/DownListGeometry.h"
#include "maths/qzMath/control/NumberTextRules.h"
#include "maths/qzMath/control/ResizeRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace qzMath::control;
using AppLib::control::knobPositionFor;
using AppLib::control::sliderValueAt;

const std::string DASH(kEnDash);

// A minus counts only in front, and at least one digit is needed, on either side of the point:
// "-.5" and "5." read, while "." and "-." do not. Exponents are refused.
TEST(NumberTextRules, ReadableTextsAreASignDigitsAndAtMostOnePoint) {
    struct Case {
        const char* text;
        bool readable;
    };
    for (const Case& c :
         {Case{"3", true}, Case{"-3", true}, Case{"-.5", true}, Case{"5.", true}, Case{"0.25", true},
          Case{"-", false}, Case{"1.2.3", false}, Case{"--5", false}, Case{".", false}, Case{"-.", false},
          Case{"", false}, Case{"5-", false}, Case{"1e3", false}})
        EXPECT_EQ(isReadableNumber(c.text), c.readable) << c.text;
}

// An empty text reads as 0 although isReadableNumber refuses it, so a caller that must tell the
// two apart has to ask for readability first.
TEST(NumberTextRules, TextsReadAsNumbersWithEmptyAsZeroAndTheRestNotANumber) {
    EXPECT_EQ(readNumber(""), 0);
    EXPECT_EQ(readNumber("-.5"), -0.5);
    EXPECT_EQ(readNumber("5."), 5);
    EXPECT_TRUE(std::isnan(readNumber("1.2.3")));
    EXPECT_TRUE(std::isnan(readNumber("-")));
    EXPECT_EQ(enDashToMinus(DASH + "2.5"), "-2.5");
    // Only a dash in front stands for a minus; one at the end is left as it is, and the text stays
    // unreadable.
    EXPECT_EQ(enDashToMinus("2" + DASH), "2" + DASH);
}

TEST(NumberTextRules, NumbersShowInShortestFormWithAnEnDashForMinus) {
    EXPECT_EQ(numberText(-3), DASH + "3");
    EXPECT_EQ(numberText(-2.5), DASH + "2.5");
    // Shortest form means the fewest digits that read back as the same double, and the sum of 0.1
    // and 0.2 needs all of these.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(1e21), "1000000000000000000000");
    EXPECT_EQ(numberText(std::nan("")), "");
    // The way there and back: -0.125 is shown with an en dash, which has to become a minus again
    // before the text can be read.
    EXPECT_EQ(readNumber(enDashToMinus(numberText(-0.125))), -0.125);
}

TEST(DownListGeometry, RowsStand26ApartFrom26BelowTheFaceInsideOneOutline) {
    EXPECT_EQ(listOffsetY(), 26);
    EXPECT_EQ(rowY(0), 0);
    EXPECT_EQ(rowY(3), 78);
    // Three rows of 26 make the 78 of the outline's height.
    const rt::Rectangle box = outlineRect(160, 3);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(box.width, 160);
    EXPECT_EQ(box.height, 78);
}

// At 1024 by 768 the difference is zero, so stretching and aligning give back the bound's own
// numbers.
TEST(ResizeRule, TheDesignSizeKeepsEveryBound) {
    const rt::Rectangle bound{900, 700, 124, 68};
    const Resized a = resizeFor(bound, EXPAND_UP_DOWN, ALIGN_BOTTOM_RIGHT, 1024, 768);
    EXPECT_EQ(a.x, bound.x);
    EXPECT_EQ(a.y, bound.y);
    EXPECT_EQ(a.height, bound.height);
    const Resized b = resizeFor(bound, EXPAND_LEFT_RIGHT, ALIGN_RIGHT, 1024, 768);
    EXPECT_EQ(b.x, bound.x);
    EXPECT_EQ(b.width, bound.width);
}

// The stage is 176 wider and 132 higher than the design. Stretching adds that to the size, 400 +
// 132 = 532 and 300 + 176 = 476; aligning adds it to the position, 10 + 176 = 186 and 20 + 132 =
// 152. A side that the rule does not touch stays unset.
TEST(ResizeRule, ALargerStageStretchesAndAlignsByItsDifferenceFromTheDesignSize) {
    const rt::Rectangle bound{10, 20, 300, 400};
    const Resized upDown = resizeFor(bound, EXPAND_UP_DOWN, {}, 1200, 900);
    EXPECT_EQ(upDown.height, 532);
    EXPECT_FALSE(upDown.width || upDown.x || upDown.y);
    const Resized leftRight = resizeFor(bound, EXPAND_LEFT_RIGHT, {}, 1200, 900);
    EXPECT_EQ(leftRight.width, 476);
    EXPECT_FALSE(leftRight.height || leftRight.x || leftRight.y);
    const Resized right = resizeFor(bound, {}, ALIGN_RIGHT, 1200, 900);
    EXPECT_EQ(right.x, 186);
    EXPECT_FALSE(right.y || right.width || right.height);
    const Resized bottom = resizeFor(bound, {}, ALIGN_BOTTOM, 1200, 900);
    EXPECT_EQ(bottom.y, 152);
    const Resized both = resizeFor(bound, EXPAND_LEFT_RIGHT, ALIGN_BOTTOM_RIGHT, 1200, 900);
    EXPECT_EQ(both.x, 186);
    EXPECT_EQ(both.y, 152);
    EXPECT_EQ(both.width, 476);
    const Resized unknown = resizeFor(bound, "sideways", "top", 1200, 900);
    EXPECT_FALSE(unknown.x || unknown.y || unknown.width || unknown.height);
}

// The value is the share of the track in hundredths, cut and not rounded, so 99.9 gives 99. A
// vertical track counts from its bottom: 150 of 200 leaves 50 below, which is 25. A track of
// length 0 gives 0 and no division by zero.
TEST(SliderMath, ValuesCutTowardZeroAndHoldAtTheEnds) {
    EXPECT_EQ(sliderValueAt(99.9, 100, false), 99u);
    EXPECT_EQ(sliderValueAt(-20, 100, false), 0u);
    EXPECT_EQ(sliderValueAt(150, 100, false), 100u);
    EXPECT_EQ(sliderValueAt(0, 200, true), 100u); // the top end of a vertical slider
    EXPECT_EQ(sliderValueAt(150, 200, true), 25u);
    EXPECT_EQ(sliderValueAt(10, 0, false), 0u);
    EXPECT_EQ(knobPositionFor(25, 200, false), 50);
    EXPECT_EQ(knobPositionFor(25, 200, true), 150);
    // A value past 100 is held at 100 before the knob is placed, so the knob stops at the track's
    // end.
    EXPECT_EQ(knobPositionFor(400, 200, false), 200);
}

} // namespace
