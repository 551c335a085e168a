// The framework's arithmetic and number texts, without a display.
#include "maths/AppLib/HelperMath.h"
#include "maths/qzMath/Config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace AppLib;

TEST(MathsHelper, RandomRoundsHalvesUpSoEachBoundComesHalfAsOften) {
    // r scaled to [1, 3) and rounded halves upward: [0, 0.25) gives 1, [0.25, 0.75) 2, [0.75, 1) 3.
    struct Case {
        double r;
        int expected;
    };
    for (const Case& c : {Case{0, 1}, {0.2499, 1}, {0.25, 2}, {0.7499, 2}, {0.75, 3}, {0.9999, 3}})
        EXPECT_EQ(HelperMath::random(1, 3, c.r), c.expected) << c.r;
    // Equal bounds leave a range of width 0, so r has no effect.
    EXPECT_EQ(HelperMath::random(4, 4, 0.9), 4);
    // The bounds are not swapped: the draw starts from the first one, 3 + 0.1 * (1 - 3) = 2.8,
    // which rounds to 3. With the bounds in order the same r would give 1.
    EXPECT_EQ(HelperMath::random(3, 1, 0.1), 3) << "bounds the other way round give the same range";
    // Here -2 + 0.1 * 4 = -1.6, which rounds to -2.
    EXPECT_EQ(HelperMath::random(-2, 2, 0.1), -2) << "halves upward, not away from zero";

    // The fixed seed makes the counts the same on every run. With 40000 draws the expected spread
    // of a share is about 0.0025, so the tolerance of 0.01 leaves ample room.
    std::mt19937 engine(34);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::map<int, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[HelperMath::random(1, 3, unit(engine))];
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.01);
    EXPECT_NEAR(counts[2] / double(draws), 0.5, 0.01);
    EXPECT_NEAR(counts[3] / double(draws), 0.25, 0.01);
}

TEST(MathsHelper, FormatNumberCutsAndPadsTheTextAsWritten) {
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    // The digits are cut as text and never rounded: 1.99 with one place gives 1.9. Short texts are
    // padded with zeros, a missing whole part becomes 0, and an empty text is treated as 0. The
    // point is written even for zero places, so 7 becomes 7 with a bare point.
    for (const Case& c : {Case{"3.14159", 2, "3.14"},
                          {"1.99", 1, "1.9"},
                          {"2", 2, "2.00"},
                          {"-0.5", 1, "-0.5"},
                          {"-0.5", 2, "-0.50"},
                          {"7", 0, "7."},
                          {".5", 2, "0.50"},
                          {"1.005", 2, "1.00"},
                          {"0.30000000000000004", 2, "0.30"},
                          {"", 1, "0.0"}})
        EXPECT_EQ(HelperMath::formatNumber(c.text, c.n), c.expected) << c.text << " with " << c.n;
}

TEST(MathsHelper, FormatNumber2CutsTowardZeroPastTheRepresentationError) {
    struct Case {
        double value;
        int n;
        bool nearest;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Plain scaling would lose a digit: 0.29 * 100 comes out just under 29 and would be cut to
    // 0.28, so the cut has to allow for that tiny error. Negative values are cut toward zero,
    // -2.67 to -2.6, while the nearest mode takes a half away from zero, -2.65 to -2.7. NaN and
    // both infinities give 0.
    for (const Case& c : {Case{2.378, 2, false, 2.37},
                          {3.14159, 2, false, 3.14},
                          {-2.67, 1, false, -2.6},
                          {2.67, 1, true, 2.7},
                          {-2.65, 1, true, -2.7},
                          {-0.7071, 1, false, -0.7},
                          {6.666, 2, false, 6.66},
                          {0.29, 2, false, 0.29},
                          {0.57, 2, false, 0.57},
                          {3.9999999999999996, 2, false, 4},
                          {48.559999999999995, 2, false, 48.56},
                          {-0.05, 1, false, 0},
                          {nan, 2, false, 0},
                          {inf, 1, false, 0},
                          {-inf, 1, true, 0},
                          // Far past 32 bits the magnitude is cut whole, not wrapped.
                          {3e9 + 0.75, 1, false, 3e9 + 0.7},
                          {-1e300, 2, false, -1e300}})
        EXPECT_EQ(HelperMath::formatNumber2(c.value, c.n, c.nearest), c.expected)
            << c.value << " with " << c.n << (c.nearest ? " rounded" : "");
    // Needs its own check, because -0.0 and 0.0 compare equal and the cases above cannot tell them
    // apart.
    EXPECT_FALSE(std::signbit(HelperMath::formatNumber2(-0.05, 1))) << "a zero result has no sign";
    EXPECT_FALSE(std::signbit(HelperMath::formatNumber2(-0.0, 2)));
}

TEST(MathsHelper, UniqueKeepsTheFirstOfEachValueAndLeavesTheListAlone) {
    const std::vector<int> list{1, 2, 1, 3, 2};
    // The result keeps the order in which the values first appear; it is not sorted.
    EXPECT_EQ(HelperMath::unique(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 1, 3, 2}));
    EXPECT_TRUE(HelperMath::unique(std::vector<std::string>{}).empty());
}

TEST(MathsHelper, ShuffleGivesEveryOrderAlike) {
    std::mt19937 engine(7);
    std::map<std::vector<int>, int> orders;
    const int runs = 60000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> list{1, 2, 3};
        // Each of the six orders should come up in 1/6 of the runs, about 0.167. A shuffle that
        // swaps each place with any place at all would give some orders 4/27 and others 5/27,
        // about 0.148 and 0.185, and both lie outside the tolerance.
        HelperMath::shuffle(list, engine);
        ++orders[list];
    }
    // The loop below visits only orders that occurred, so one that never came up would go
    // unnoticed without this check.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count / double(runs), 1.0 / 6, 0.01);
    std::vector<int> none;
    HelperMath::shuffle(none, engine);
    EXPECT_TRUE(none.empty());
}

TEST(MathsHelper, DashesStartAtTheStartAndEndCutAtTheEnd) {
    using Dashes = std::vector<std::pair<double, double>>;
    // A dash and a gap together take 9, so the second dash starts at 9 and would run to 14; it is
    // cut at the length of 12.
    EXPECT_EQ(HelperMath::dashes(12, 5, 4), (Dashes{{0, 5}, {9, 12}}));
    // The second dash starts at 10, exactly at the end. A start equal to the length still counts,
    // which yields the pair of equal positions.
    EXPECT_EQ(HelperMath::dashes(10, 5, 5), (Dashes{{0, 5}, {10, 10}})) << "a zero-length dash at the end";
    EXPECT_EQ(HelperMath::dashes(0, 5, 4), (Dashes{{0, 0}})) << "equal points: one zero-length dash";
    EXPECT_EQ(HelperMath::dashes(12, 5, 0), (Dashes{{0, 12}})) << "no gap: one solid dash, not a stall";
    // An endless line would need endless dashes, so none are returned.
    EXPECT_TRUE(HelperMath::dashes(std::numeric_limits<double>::infinity(), 5, 4).empty());
}

TEST(MathsHelper, AngleInDegreesLiesInAFullTurn) {
    EXPECT_DOUBLE_EQ(HelperMath::angle(0, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(HelperMath::angle(0, 0, 0, 1), 90);
    // A negative angle gets a full turn added, so -90 becomes 270. The last argument below asks
    // for radians instead, and these keep their negative sign.
    EXPECT_DOUBLE_EQ(HelperMath::angle(0, 0, 0, -1), 270);
    EXPECT_DOUBLE_EQ(HelperMath::angle(0, 0, 0, -1, true), -M_PI / 2);
}

TEST(MathsHelper, RequestUrlsGetTheirSuffixAfterTheRightMark) {
    // The first parameter of an address follows a question mark and later ones an ampersand, so
    // the mark depends on whether the address already has a question mark.
    EXPECT_EQ(HelperMath::improveRequestUrl("a.xml", 0.5), "a.xml?0.5");
    EXPECT_EQ(HelperMath::improveRequestUrl("a.xml?v=1", 0.25), "a.xml?v=1&0.25");
}

TEST(MathsConfig, AssetNamesCarryTheTypeAndTheEditionWhateverTheFlag) {
    // Default settings mean type 0 and no Chinese edition.
    qzMath::Config::apply({});
    EXPECT_EQ(qzMath::Config::getClassname("lib_common"), "lib_common_0");
    qzMath::Config::apply({3, false, {}, {}});
    EXPECT_EQ(qzMath::Config::getClassname("lib_common", true), "lib_common_3");
    // The flag makes no difference: both values give the same name, here and in the Chinese
    // edition.
    EXPECT_EQ(qzMath::Config::getClassname("lib_common", false), "lib_common_3");
    qzMath::Config::apply({3, true, {}, {}});
    EXPECT_EQ(qzMath::Config::getClassname("lib_common", true), "lib_common_3_ce");
    EXPECT_EQ(qzMath::Config::getClassname("lib_common", false), "lib_common_3_ce");
    // The settings are shared by the whole program, so the defaults are put back for whichever
    // test runs next.
    qzMath::Config::apply({});
}

} // namespace
