// The practice kit's time and number texts and the fit scale, without a display.
#include "maths/qzMathUtils/StringManager.h"
#include "maths/qzMathUtils/UIController.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qzMathUtils::StringManager;
using qzMathUtils::UIController;

// Each whole unit is taken out in turn: 3725 = 1 * 3600 + 2 * 60 + 5. Two digits are a minimum
// width, so 360000 seconds keep all three digits of their 100 hours.
TEST(PracticeText, TimeTexts) {
    EXPECT_EQ(StringManager::getCountFormatTime(3725), "01:02:05");
    EXPECT_EQ(StringManager::getCountFormatTime(0), "00:00:00");
    EXPECT_EQ(StringManager::getCountFormatTime(360000), "100:00:00");
    // This form has no hours to carry into: 6000 seconds stay 100 minutes.
    EXPECT_EQ(StringManager::getCountFormatTime1(125), "02:05");
    EXPECT_EQ(StringManager::getCountFormatTime1(6000), "100:00");
    // Units that are zero are dropped, so 3605 seconds show no minutes, but the seconds stay when
    // nothing else is left.
    EXPECT_EQ(StringManager::getFormatTime2(3725), "1小时2分钟5秒");
    EXPECT_EQ(StringManager::getFormatTime2(3605), "1小时5秒");
    EXPECT_EQ(StringManager::getFormatTime2(0), "0秒");
    EXPECT_EQ(StringManager::getFormatTime3(125), "2分钟5秒");
    EXPECT_EQ(StringManager::getFormatTime3(5), "5秒");
    // The argument here is in minutes, not seconds: 65 gives one hour and five minutes. Once there
    // is an hour, zero minutes are still written.
    EXPECT_EQ(StringManager::getFormatTime1(65), "1小时5分钟");
    EXPECT_EQ(StringManager::getFormatTime1(60), "1小时0分钟");
    EXPECT_EQ(StringManager::getFormatTime1(5), "5分钟");
}

// The decimals are the digits asked for less those of the whole part, where a zero whole part and
// a minus sign count for nothing: 12.345 with 3 digits keeps one decimal, 0.5 keeps three. The
// count is taken before rounding, so 99.96 becomes 100.0. Ties at whole numbers go upward, which
// turns -2.5 into -2.
TEST(PracticeText, SignificantNumberCountsDigitsAfterThePointOnceTheWholePartIsShort) {
    struct Case {
        double value;
        int digits;
        std::string text;
    };
    const Case cases[] = {
        {123.456, 3, "123"},    {567.5, 3, "568"},     {12.345, 3, "12.3"}, {1.2345, 3, "1.23"},
        {0.012345, 3, "0.012"}, {-12.345, 3, "-12.3"}, {-2.5, 1, "-2"},     {1.125, 3, "1.13"},
        {0.5, 3, "0.500"},      {9.995, 3, "9.99"},    {99.96, 3, "100.0"}, {1234.5, 2, "1235"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringManager::getSignificantNumber(c.value, c.digits), c.text) << c.value;
}

TEST(PracticeText, FixedLengthSpacingAndRemoval) {
    // The length is a minimum filled with leading zeros; a longer number is not cut.
    EXPECT_EQ(StringManager::getFixLengthNumber(7, 2), "07");
    EXPECT_EQ(StringManager::getFixLengthNumber(123, 2), "123");
    EXPECT_EQ(StringManager::getFixLengthNumber(5, 4), "0005");
    EXPECT_EQ(StringManager::getSpacingWord(0), "");
    EXPECT_EQ(StringManager::getSpacingWord(-2), "");
    EXPECT_EQ(StringManager::getSpacingWord(3), "   ");
    EXPECT_EQ(StringManager::removeString("a–b–c", "–"), "abc");
    // Matches are removed one after another, so "aaaa" holds two of "aa". An empty pattern leaves
    // the text as it is.
    EXPECT_EQ(StringManager::removeString("aaaa", "aa"), "");
    EXPECT_EQ(StringManager::removeString("abc", "x"), "abc");
    EXPECT_EQ(StringManager::removeString("abc", ""), "abc");
}

TEST(PracticeText, SuitScaleFitsTheBoxAndFallsBackToOneWhenUndefined) {
    EXPECT_EQ(UIController::getSuitScale(200, 100, 100, 100), 0.5);
    EXPECT_EQ(UIController::getSuitScale(100, 200, 100, 100), 0.5);
    EXPECT_EQ(UIController::getSuitScale(50, 50, 100, 100), 2);
    // The scale is the smaller of the two ratios of box to content. A zero width makes its ratio
    // infinite, so the height decides: 50 / 100 = 0.5.
    EXPECT_EQ(UIController::getSuitScale(0, 100, 100, 50), 0.5) << "a zero width alone keeps the formula";
    // The capture starts here so that the two lines counted below belong to the two calls whose
    // width and height are both zero.
    rt::test::DebugCapture debug;
    EXPECT_EQ(UIController::getSuitScale(0, 0, 100, 50), 1);
    EXPECT_EQ(UIController::getSuitScale(0, 0, 0, 0), 1);
    EXPECT_EQ(debug.lines().size(), 2u);
    EXPECT_TRUE(debug.contains("0 x 0 into 100 x 50"));
}

} // namespace
