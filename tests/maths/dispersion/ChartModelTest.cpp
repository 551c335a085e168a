// The statistics charts and menus without a display: the scale axis and its fallbacks, the box
// glyphs, the dots' stacking, the stem rows, and the menus' option records and value checks.
#include "maths/dispersion/model/ChartLayout.h"
#include "maths/dispersion/model/MenuOptions.h"
#include "maths/dispersion/model/Scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace dispersion;

// Builds the three parallel lists, in which index k means the same set throughout. calc runs
// before the copy, so dataList holds the values as calc leaves them. There are three names, so at
// most three sets may be passed.
DataSet snapshot(std::vector<std::vector<double>> sets) {
    DataSet data;
    const char* names[] = {"A", "B", "C"};
    for (std::size_t k = 0; k < sets.size(); ++k) {
        data.names.emplace_back(names[k]);
        data.statList.push_back(calc(sets[k]));
        data.dataList.push_back(sets[k]);
    }
    return data;
}

ChartOptions manual(double min, double max, double interval) {
    ChartOptions o;
    o.min = min, o.max = max, o.interval = interval;
    return o;
}

TEST(ScaleAxis, TheAutomaticScaleOf12To87Has106TicksElevenLabelsAndSteps0Point8) {
    const DataSet data = snapshot({{12, 30, 50, 87}});
    // The automatic scale runs from 10 to 90 in intervals of 8, each split into ten steps of 0.8.
    // That is 100 steps or 101 positions, with three more before and two after: 106. Position i
    // lies at i + 1 units, which puts the minimum, position 3, at 4 units, and the length is 108
    // units.
    const ScaleAxis axis = scaleAxis(scaledOptions(data, ChartOptions{}), 888);
    EXPECT_EQ(axis.count, 106);
    EXPECT_DOUBLE_EQ(axis.unit, 888.0 / 108);
    EXPECT_DOUBLE_EQ(axis.zero, 4 * axis.unit);
    EXPECT_DOUBLE_EQ(axis.unitValue, 0.8);
    std::vector<std::string> labels;
    // Unlabelled ticks carry an empty text, so filtering them out leaves the labels at 10, 18 and
    // so on, ten positions apart.
    for (const ScaleTick& t : axis.ticks)
        if (!t.label.empty()) labels.push_back(t.label);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"10", "18", "26", "34", "42", "50", "58", "66", "74", "82", "90"}));
    // Four kinds of position: the first has mark 0, a plain one 5, a labelled one 11, and the one
    // halfway between two labels 8.
    EXPECT_EQ(axis.ticks[0].mark, 0);
    EXPECT_EQ(axis.ticks[1].mark, 5);
    EXPECT_EQ(axis.ticks[3].mark, 11);
    EXPECT_EQ(axis.ticks[8].mark, 8);
    EXPECT_DOUBLE_EQ(axis.at(10), axis.ticks[3].position) << "the scale minimum at position 3";
    EXPECT_DOUBLE_EQ(axis.at(90), axis.ticks[103].position);
    EXPECT_DOUBLE_EQ(axis.lineFrom, axis.unit);
    EXPECT_DOUBLE_EQ(axis.lineTo, 888 - axis.unit);
}

TEST(ScaleAxis, AScaleWithoutLengthOrWithTooManyTicksFallsBackToTheAutomaticOne) {
    // The automatic scale for these values is 10, 90, 8, which is what a refused manual scale has
    // to turn into. The tick limit is met exactly: 1994 / 10 * 10 + 6 gives 2000 positions and
    // stays, while 1995 gives 2001 and falls back.
    const DataSet data = snapshot({{12, 30, 50, 87}});
    struct Case {
        const char* what;
        ChartOptions options;
        double min, max, interval;
    } cases[] = {
        {"a manual scale that is usable stays", manual(0, 100, 20), 0, 100, 20},
        {"an interval of 0", manual(0, 100, 0), 10, 90, 8},
        {"a maximum below the minimum", manual(50, 20, 5), 10, 90, 8},
        {"a maximum equal to the minimum", manual(50, 50, 5), 10, 90, 8},
        {"2001 tick positions", manual(0, 1995, 10), 10, 90, 8},
        {"2000 tick positions stay", manual(0, 1994, 10), 0, 1994, 10},
    };
    for (const Case& c : cases) {
        const ChartOptions scaled = scaledOptions(data, c.options);
        EXPECT_EQ(scaled.min, c.min) << c.what;
        EXPECT_EQ(scaled.max, c.max) << c.what;
        EXPECT_EQ(scaled.interval, c.interval) << c.what;
        // Checked for the fallbacks as well as the scales that stay, so whatever comes out of
        // scaledOptions can be drawn.
        EXPECT_TRUE(usableScale(scaled.min, scaled.max, scaled.interval)) << c.what;
    }
    const ChartOptions tens = scaledOptions(snapshot({{50, 50, 50, 50}}), ChartOptions{});
    EXPECT_EQ(tens.min, 50);
    EXPECT_EQ(tens.max, 60) << "values all one multiple of 10 take the maximum + 10";
    EXPECT_EQ(tens.interval, 1);
    // At 1e20 neighbouring doubles are more than 10 apart, so adding 10 gives the same number and
    // would leave a scale without length.
    const ChartOptions huge = scaledOptions(snapshot({{1e20, 1e20, 1e20, 1e20}}), ChartOptions{});
    EXPECT_GT(huge.max, huge.min) << "past 2^53 ten more is no more: still a range";
}

TEST(ScaleAxis, ValuesOutsideAManualScaleLieBeyondTheAxisEnds) {
    // at() goes on in a straight line outside the scale instead of stopping at its ends. With
    // steps of 0.2, the value 5 lies 175 units below the minimum's place at 4 units, far before
    // lineFrom.
    const ScaleAxis axis = scaleAxis(manual(40, 60, 2), 888);
    EXPECT_LT(axis.at(5), axis.lineFrom);
    EXPECT_GT(axis.at(95), axis.lineTo);
}

TEST(BoxLayout, FlatBoxesStand90ApartWithTheLastTopAt308AndUprightOnesFromX440) {
    const DataSet data = snapshot({{10, 20, 30, 40}, {15, 25, 35, 45}, {10, 50, 60, 90}});
    const ScaleAxis flat = scaleAxis(scaledOptions(data, ChartOptions{}), 888);
    // Flat boxes are placed from the last set upwards: 308, then 308 - 90 = 218 and 128. A box is
    // 44 high, so its middle is its edge + 22.
    const auto boxes = boxGlyphs(data, flat, false);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].edge, 308);
    EXPECT_EQ(boxes[1].edge, 218);
    EXPECT_EQ(boxes[0].edge, 128) << "the first set highest";
    EXPECT_EQ(boxes[2].middle, 330);
    EXPECT_DOUBLE_EQ(boxes[0].min, flat.at(10));
    // The quartile is the median of the lower half: 10 and 20 give 15. The median of all four
    // values is (20 + 30) / 2 = 25.
    EXPECT_DOUBLE_EQ(boxes[0].q1, flat.at(15));
    EXPECT_DOUBLE_EQ(boxes[0].median, flat.at(25));
    EXPECT_DOUBLE_EQ(boxes[0].max, flat.at(40));
    EXPECT_DOUBLE_EQ(boxes[0].nameX, boxes[0].min)
        << "a minimum at the scale minimum: its circle on the name";
    EXPECT_DOUBLE_EQ(boxes[0].nameY, boxes[0].middle);

    // Upright columns run on an axis of length 426 and count from the left: 440, then 530. Screen
    // y grows downwards, so a position is subtracted from 460, and the scale minimum lands at 460
    // - zero.
    const ScaleAxis upright = scaleAxis(scaledOptions(data, ChartOptions{}), 426);
    const auto columns = boxGlyphs(data, upright, true);
    EXPECT_EQ(columns[0].edge, 440) << "the first set leftmost";
    EXPECT_EQ(columns[1].edge, 530);
    EXPECT_EQ(columns[0].middle, 462);
    EXPECT_DOUBLE_EQ(columns[0].min, 460 - upright.zero);
    EXPECT_LT(columns[0].max, columns[0].min) << "greater values higher up";
    EXPECT_DOUBLE_EQ(columns[0].nameY, columns[0].min);
}

TEST(DotLayout, EqualValuesStack25ApartAndTheAxesStand110Apart) {
    // A dot's height is 25 times its place in the run of equal values, and the count starts again
    // when the value changes. Equal values therefore have to stand next to each other in the
    // input.
    EXPECT_EQ(dotHeights({40, 40, 40}), (std::vector<double>{25, 50, 75}));
    EXPECT_EQ(dotHeights({1, 2, 2, 5, 5, 5, 7}), (std::vector<double>{25, 25, 50, 25, 50, 75, 25}));
    // The last set's axis is fixed at 388 and the others go up from there: set 0 of 3 stands at
    // 388 - 2 * 110 = 168, while a single set is at 388 itself.
    EXPECT_EQ(dotAxisY(2, 3), 388);
    EXPECT_EQ(dotAxisY(0, 3), 168);
    EXPECT_EQ(dotAxisY(0, 1), 388);
}

TEST(StemLayout, EveryStemInRangeHasARowAndTheLeafIsTheWholeRemainder) {
    // With units of 10, 12 splits into stem 1 and leaf 2. Stem 2 has no value and still gets a
    // row, so that gaps in the data stay visible.
    const StemTable tens = stemTable({12, 15, 38}, 10, 30);
    ASSERT_EQ(tens.rows.size(), 3u);
    EXPECT_EQ(tens.rowCount, 3);
    EXPECT_EQ(tens.rows[0].stem, 1);
    EXPECT_EQ(tens.rows[0].leaves, (std::vector<double>{2, 5}));
    EXPECT_TRUE(tens.rows[1].leaves.empty());
    EXPECT_EQ(tens.rows[2].leaves, (std::vector<double>{8}));

    // 1234 in hundreds is stem 12, leaf 34. The rows start at the lowest stem, 5, so stem 12 is at
    // index 12 - 5 = 7.
    const StemTable hundreds = stemTable({507, 1234}, 100, 30);
    EXPECT_EQ(hundreds.rows[0].stem, 5);
    EXPECT_EQ(hundreds.rows[0].leaves, (std::vector<double>{7}));
    EXPECT_EQ(hundreds.rows[7].stem, 12);
    EXPECT_EQ(hundreds.rows[7].leaves, (std::vector<double>{34}));
}

TEST(StemLayout, RowsPastTheLimitAreCountedNotBuiltAndTheirLeavesKept) {
    // The stems run from 0 to 9e10, so rowCount is 9e10 + 1 while 31 rows are built. The leaves
    // beyond are grouped by stem: 5e11 + 7 and 5e11 + 9 share one, and 9e11 + 1 has its own.
    const StemTable far = stemTable({3, 14, 5e11 + 7, 5e11 + 9, 9e11 + 1}, 10, 31);
    EXPECT_EQ(far.rows.size(), 31u);
    EXPECT_EQ(far.rowCount, 9e10 + 1);
    ASSERT_EQ(far.laterLeaves.size(), 2u);
    EXPECT_EQ(far.laterLeaves[0], (std::vector<double>{7, 9}));
    EXPECT_EQ(far.laterLeaves[1], (std::vector<double>{1}));
    EXPECT_TRUE(stemTable({}, 10, 31).rows.empty());
}

TEST(MenuRecords, RandomDataHoldsEachFieldInItsRangeAndAnEmptyFieldAsksNothing) {
    // The first argument is a list index counted from 0, so 2 means three sets. The texts are
    // count, low and high.
    const auto request = genRequest(2, "3", "300", "100");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->sets, 3);
    EXPECT_EQ(request->count, 5) << "a count of 3 is held at 5";
    EXPECT_EQ(request->low, 300);
    EXPECT_EQ(request->high, 100) << "reversed bounds stay: the values lie between them";
    EXPECT_EQ(genRequest(0, "999", "0", "999")->high, 500);
    EXPECT_EQ(genRequest(0, "999", "0", "999")->count, 100);
    EXPECT_FALSE(genRequest(1, "20", "", "100"));
}

TEST(MenuRecords, TheScaleTitleAndOperationCountOnlyWhileTheirBoxesAreTicked) {
    // Filled fields with their boxes unticked give -1, 0, 0. That scale has no length, so
    // scaledOptions turns it into the automatic one.
    BoxDotControls controls;
    controls.min = 5, controls.max = 50, controls.interval = 5;
    controls.titleText = "Heights";
    controls.choice = {1, 3};
    ChartOptions o = boxDotOptions(controls);
    EXPECT_EQ(o.min, -1);
    EXPECT_EQ(o.max, 0);
    EXPECT_EQ(o.interval, 0);
    EXPECT_EQ(o.title, "");
    EXPECT_EQ(o.maniType, -1);
    EXPECT_EQ(o.maniValue, 0);
    controls.intervals = controls.title = controls.mani = controls.grid = true;
    o = boxDotOptions(controls);
    EXPECT_EQ(o.min, 5);
    EXPECT_EQ(o.interval, 5);
    EXPECT_EQ(o.title, "Heights");
    EXPECT_TRUE(o.showGrid);
    EXPECT_EQ(o.maniType, 1);
    EXPECT_EQ(o.maniValue, 3);

    EXPECT_EQ(stemOptions(false, 2, false, false, {}).units, 10)
        << "the list counts only while its box is ticked";
    // The list index picks the power of ten: 0 is 10, 1 is 100 and 2 is 1000.
    EXPECT_EQ(stemOptions(true, 0, false, false, {}).units, 10);
    EXPECT_EQ(stemOptions(true, 1, false, false, {}).units, 100);
    EXPECT_EQ(stemOptions(true, 2, false, false, {}).units, 1000);
    // An operation is given in both calls; the fourth argument, the manipulation box, decides
    // whether it counts.
    EXPECT_EQ(stemOptions(true, 2, true, false, {3, 2}).maniType, -1);
    EXPECT_EQ(stemOptions(true, 2, true, true, {3, 2}).maniValue, 2);

    // Box 0 has a value but no tick and box 1 a tick but no value, so box 2 is the first with
    // both.
    EXPECT_EQ(maniChoice({false, true, true, false}, {"4", "", "6", ""}).maniType, 2)
        << "the first ticked box with a value";
    EXPECT_EQ(maniChoice({true, false, false, false}, {"", "5", "", ""}).maniType, -1);
}

TEST(MenuRecords, ValueChecksRefuseZeroNegativeDataAndStemFractions) {
    // The smallest value over both sets is 4, so a subtraction of 4 leaves 0 and passes, while 5
    // would leave -1. Dividing by 3 leaves fractions, which the stem menu refuses and the box and
    // dot menu takes; dividing by 2 leaves whole numbers throughout. An empty text or a choice of
    // -1 means there is nothing to refuse.
    const DataSet data = snapshot({{10, 12, 30, 40}, {4, 20, 30, 50}});
    EXPECT_TRUE(isZeroValue("0"));
    EXPECT_FALSE(isZeroValue(""));
    EXPECT_FALSE(isZeroValue("5"));
    struct Case {
        int menu, chosen;
        const char* value;
        Refusal refusal;
    } cases[] = {
        {kBoxDotMenu, 1, "4", Refusal::None},       {kBoxDotMenu, 1, "5", Refusal::Negative},
        {kStemMenu, 1, "5", Refusal::Negative},     {kStemMenu, 3, "3", Refusal::Decimal},
        {kBoxDotMenu, 3, "3", Refusal::None},       {kStemMenu, 3, "2", Refusal::None},
        {kStemMenu, 1, "", Refusal::None},          {kStemMenu, -1, "9", Refusal::None},
        {kStemMenu, 0, "999999999", Refusal::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueRefusal(c.menu, c.chosen, c.value, data), c.refusal)
            << c.menu << " " << c.chosen << " " << c.value;
}

} // namespace
