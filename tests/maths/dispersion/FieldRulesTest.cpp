// The statistics fields' text rules: what digits spell, their shown form and the clamp.
#include "maths/dispersion/model/FieldRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dispersion;

TEST(FieldRules, DigitsReadAsTheirWholeNumberAndShowWithoutLeadingZeros) {
    EXPECT_EQ(digitsValue(""), 0);
    EXPECT_EQ(digitsValue("0050"), 50);
    EXPECT_EQ(digitsValue("999999999"), 999999999);
    // A text with a non-digit reads as NaN, which is unequal even to itself, so the check needs
    // isnan.
    EXPECT_TRUE(std::isnan(digitsValue("5a")));
    EXPECT_EQ(shownNumber(digitsValue("0050")), "50");
    EXPECT_EQ(shownNumber(digitsValue("000")), "0");
}

TEST(FieldRules, TheClampHoldsDigitsWithinTheRangeAndLeavesAnEmptyTextEmpty) {
    struct Case {
        const char* text;
        double lowest, highest;
        const char* shown;
    };
    // The empty text is the exception: digitsValue reads it as 0, which the clamp would lift to 5
    // as it does for 000, yet it stays empty so that a cleared field remains clear.
    for (const Case& c :
         {Case{"150", 5, 100, "100"}, Case{"3", 5, 100, "5"}, Case{"007", 5, 100, "7"}, Case{"", 5, 100, ""},
          Case{"999", 0, 500, "500"}, Case{"0", 0, 500, "0"}, Case{"000", 5, 100, "5"}})
        EXPECT_EQ(clampedDigits(c.text, c.lowest, c.highest), c.shown) << c.text;
}

} // namespace
