// The statistics tool's model without a display: calc, the options step and its operand checks,
// the worksheet's moves, sort, fill and snapshot, scrolling and the table's geometry.
#include "maths/dispersion/model/DataSet.h"
#include "maths/dispersion/model/Statistics.h"
#include "maths/dispersion/model/TableLayout.h"
#include "maths/dispersion/model/Worksheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace dispersion;

// Takes the list by value because calc sorts its argument in place; the constant case lists could
// not be passed to it directly.
StatRow rowOf(std::vector<double> values) { return calc(values); }

TEST(StatisticsCalc, GivesTheElevenStatisticsWithOnlyMeanVarianceAndDeviationCut) {
    struct Case {
        std::vector<double> values;
        StatRow row;
    };
    for (const Case& c : {
             // The row holds count, mean, minimum, lower quartile, median, upper quartile,
             // maximum, range, interquartile range, variance and deviation. Here the mean 2.25 is
             // cut to 2.2, and the variance, 4.75 / 4 = 1.1875, to 1.18. The divisor is the number
             // of values, not one less. The deviation is cut to 1.08, where rounding would give
             // 1.09.
             Case{{4, 2, 1, 2}, {4, 2.2, 1, 1.5, 2, 3, 4, 3, 1.5, 1.18, 1.08}},
             Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 5, 1, 2.5, 5, 7.5, 9, 8, 5, 6.66, 2.58}},
             Case{{3, 9, 1, 7, 5}, {5, 5, 1, 2, 5, 8, 9, 8, 6, 8, 2.82}},
             // 17.759999999999998 computed: the guarded cut keeps 17.76.
             Case{{3, 7, 7, 12, 15}, {5, 8.8, 3, 5, 7, 13.5, 15, 12, 8.5, 17.76, 4.21}},
             // Halves and fractions of a divided set stay uncut.
             Case{{0.5, 1.25, 2.5, 3.75}, {4, 2, 0.5, 0.875, 1.875, 3.125, 3.75, 3.25, 2.25, 1.53, 1.23}},
         }) {
        const StatRow got = rowOf(c.values);
        for (std::size_t i = 0; i < StatCount; ++i)
            EXPECT_DOUBLE_EQ(got[i], c.row[i]) << "statistic " << i;
    }
}

// Callers that keep the list after calc get it in ascending order; the snapshot helper below
// depends on this.
TEST(StatisticsCalc, SortsTheGivenListInPlace) {
    std::vector<double> values{3, 9, 1, 7, 5};
    calc(values);
    EXPECT_EQ(values, (std::vector<double>{1, 3, 5, 7, 9}));
}

TEST(StatisticsCalc, QuartilePositionsFollowTheHalvesForFourToNineValues) {
    using P = std::array<std::size_t, 2>;
    struct Case {
        std::size_t n;
        P lower, median, upper;
    };
    // Each pair holds two zero-based positions in the sorted list whose values are averaged; a
    // single middle value is written as the same position twice. An odd count leaves the median
    // out of both halves: for 1, 3, 5, 7, 9 the lower quartile is (1 + 3) / 2 = 2 and the upper is
    // (7 + 9) / 2 = 8.
    for (const Case& c : {Case{4, {0, 1}, {1, 2}, {2, 3}}, Case{5, {0, 1}, {2, 2}, {3, 4}},
                          Case{6, {1, 1}, {2, 3}, {4, 4}}, Case{7, {1, 1}, {3, 3}, {5, 5}},
                          Case{8, {1, 2}, {3, 4}, {5, 6}}, Case{9, {1, 2}, {4, 4}, {6, 7}}}) {
        const QuartilePositions at = quartilePositions(c.n);
        EXPECT_EQ(at.lower, c.lower) << c.n;
        EXPECT_EQ(at.median, c.median) << c.n;
        EXPECT_EQ(at.upper, c.upper) << c.n;
    }
}

// Builds a data set the way the chart step expects it, with names, statistics and values at
// matching indexes. There are names for three sets at most.
DataSet snapshot(std::vector<std::vector<double>> sets) {
    DataSet data;
    const char* names[] = {"A", "B", "C"};
    for (std::size_t k = 0; k < sets.size(); ++k) {
        data.names.emplace_back(names[k]);
        // This has to run before the values are stored: calc sorts the set in place, so dataList
        // receives the ordered values.
        data.statList.push_back(calc(sets[k]));
        data.dataList.push_back(sets[k]);
    }
    return data;
}

TEST(ChartOptionsStep, TheAutomaticScaleWidensToTensAndAFixedScaleStays) {
    const DataSet data = snapshot({{12, 40, 50, 60}, {20, 30, 87, 70}});
    // The smallest value 12 goes down to 10 and the largest 87 goes up to 90. The range of 80 then
    // gives an interval of 8.
    const ChartOptions scaled = scaledOptions(data, ChartOptions{});
    EXPECT_EQ(scaled.min, 10);
    EXPECT_EQ(scaled.max, 90);
    EXPECT_EQ(scaled.interval, 8);
    ChartOptions fixed;
    // With all three values given, the largest data value 87 does not pull the maximum down to 90.
    fixed.min = 0, fixed.max = 100, fixed.interval = 20;
    EXPECT_EQ(scaledOptions(data, fixed).max, 100);
    EXPECT_EQ(scaledOptions(DataSet{}, ChartOptions{}).interval, 1)
        << "no set: the empty range widened by 10, never a step of 0";
}

TEST(ChartOptionsStep, AManipulationNamesTheSetsWithAPrimeAndRecomputesThem) {
    const DataSet data = snapshot({{4, 5, 6, 7}, {9, 3, 5, 7, 1}});
    ChartOptions options;
    // Type 1 subtracts the value from each number. The second set is 1, 3, 5, 7, 9 once sorted, so
    // taking 3 away gives -2, 0, 2, 4, 6, and its minimum and mean become -2 and 2.
    options.maniType = 1, options.maniValue = 3;
    const DataSet working = workingSets(data, options);
    EXPECT_EQ(working.names, (std::vector<std::string>{"A'", "B'"}));
    EXPECT_EQ(working.dataList[1], (std::vector<double>{-2, 0, 2, 4, 6}));
    EXPECT_EQ(working.statList[1][Minimum], -2);
    EXPECT_EQ(working.statList[1][Mean], 2);
    EXPECT_EQ(data.dataList[1].front(), 1) << "the snapshot itself is left as it was";
    // Type -1 means no manipulation, so the names come back without the prime even though
    // maniValue is still 3.
    options.maniType = -1;
    EXPECT_EQ(workingSets(data, options).names, data.names);
}

TEST(ChartOptionsStep, SubtractionMayReachZeroAndDivisionLooksAtTheFirstSetOnly) {
    const DataSet data = snapshot({{6, 12, 18, 24}, {5, 7, 9, 11}});
    // The limit is the smallest value over all sets, here 5 from the second one. Subtracting 5
    // leaves 0, which is allowed; subtracting 6 would leave -1.
    EXPECT_TRUE(checkSub(data, 5)) << "the smallest minimum itself";
    EXPECT_FALSE(checkSub(data, 6));
    // 6 divides 6, 12, 18 and 24 without a remainder, while 4 already fails on 6. A divisor of 0
    // is refused as well.
    EXPECT_TRUE(checkDivide(data, 6)) << "the second set's odd values do not count";
    EXPECT_FALSE(checkDivide(data, 4));
    EXPECT_FALSE(checkDivide(data, 0));
}

Worksheet withSelected(std::vector<CellAt> cells) {
    Worksheet sheet;
    for (CellAt at : cells)
        sheet.setSelected(at, true);
    return sheet;
}

// Rows are collected from the top down, so the result can be compared directly with an ascending
// list.
std::vector<std::size_t> selectedRows(const Worksheet& sheet, std::size_t column) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < kRows; ++row)
        if (sheet.isSelected({column, row})) rows.push_back(row);
    return rows;
}

TEST(WorksheetSelection, UpAndDownMoveEveryColumnAndLoseTheRowThatMeetsTheEnd) {
    std::vector<CellAt> top, bottom;
    for (std::size_t c = 0; c < kColumns; ++c)
        for (std::size_t r : {0u, 1u, 2u}) {
            top.push_back({c, r});
            // Counts from the last row upward, giving rows 99, 98 and 97 in each column.
            bottom.push_back({c, kRows - 1 - r});
        }
    Worksheet up = withSelected(top);
    // Row 0 has nowhere to go and loses its selection, while rows 1 and 2 become 0 and 1. It does
    // not stay put and merge with its neighbour. Moving down mirrors this: 99 is lost, and 97 and
    // 98 become 98 and 99.
    up.move(Move::Up);
    Worksheet down = withSelected(bottom);
    down.move(Move::Down);
    for (std::size_t c = 0; c < kColumns; ++c) {
        EXPECT_EQ(selectedRows(up, c), (std::vector<std::size_t>{0, 1})) << c;
        EXPECT_EQ(selectedRows(down, c), (std::vector<std::size_t>{98, 99})) << c;
    }
    Worksheet middle = withSelected({{1, 40}});
    // Away from the ends no selection is lost, and the focus travels with the moved cell.
    middle.move(Move::Down);
    EXPECT_EQ(selectedRows(middle, 1), (std::vector<std::size_t>{41}));
    EXPECT_EQ(middle.focus(), (CellAt{1, 41}));
}

TEST(WorksheetSelection, ABandGivesTheFocusToItsLastCellAndSelectingOneDropsTheOthers) {
    Worksheet sheet;
    // The cells are visited one column after the other, so the last match is row 5 of the second
    // column.
    sheet.selectWhere([](CellAt at) { return at.row >= 3 && at.row <= 5 && at.column <= 1; });
    EXPECT_EQ(sheet.focus(), (CellAt{1, 5})) << "column A before B, rows top down";
    sheet.selectOnly({2, 7});
    EXPECT_EQ(selectedRows(sheet, 0), std::vector<std::size_t>{});
    EXPECT_EQ(selectedRows(sheet, 2), std::vector<std::size_t>{7});
    EXPECT_EQ(sheet.focus(), (CellAt{2, 7}));
}

TEST(WorksheetValues, SortFillsFromRowOneOnlyInColumnsWithASelection) {
    Worksheet sheet;
    sheet.setText({0, 1}, "30");
    sheet.setText({0, 4}, "4");
    sheet.setText({0, 8}, "100");
    sheet.setText({1, 5}, "9");
    sheet.setText({1, 2}, "3");
    // The selected cell is empty and lies far below the values. One selected cell anywhere in a
    // column is enough to have the whole column sorted.
    sheet.setSelected({0, 50}, true);
    sheet.sort();
    // The order is by number, as text order would put 100 before 30 and 4. The values close up
    // into the first three rows, so the old cell at row 8 ends up empty, and the selection mark
    // does not move with them.
    EXPECT_EQ(sheet.text({0, 0}), "4");
    EXPECT_EQ(sheet.text({0, 1}), "30");
    EXPECT_EQ(sheet.text({0, 2}), "100");
    EXPECT_EQ(sheet.text({0, 8}), "");
    EXPECT_EQ(sheet.text({1, 5}), "9") << "no selection in B: left alone";
    EXPECT_TRUE(sheet.isSelected({0, 50}));
}

TEST(WorksheetValues, RandomFillEmptiesAllThenFillsTheFirstSetsColumns) {
    Worksheet sheet;
    sheet.setText({2, 0}, "5");
    sheet.setSelected({2, 0}, true);
    // Fills 2 columns with 20 values each between 1 and 9. The supplied picker replaces chance
    // with the middle, (1 + 9) / 2 = 5, so every filled cell is known. The 5 set earlier in the
    // third column must be gone, and its selection too.
    sheet.gen(2, 20, 1, 9, [](int low, int high) { return (low + high) / 2; });
    for (std::size_t c = 0; c < kColumns; ++c)
        for (std::size_t r = 0; r < kRows; ++r) {
            EXPECT_EQ(sheet.text({c, r}), c < 2 && r < 20 ? "5" : "") << c << " " << r;
            EXPECT_FALSE(sheet.isSelected({c, r}));
        }
}

TEST(WorksheetValues, ASnapshotTakesColumnsOfFourOrMoreAndRefusesOneToThree) {
    Worksheet sheet;
    for (std::size_t r = 0; r < 6; ++r) {
        // The column reads 10 down to 5, so the ascending list expected below shows that the
        // snapshot is sorted.
        sheet.setText({1, r}, std::to_string(10 - r));
        sheet.setSelected({1, r}, true);
    }
    // With true only selected cells are read. Columns without a selection are left out and do not
    // count as too short.
    const DataRequest one = sheet.getData(true);
    ASSERT_TRUE(one.data);
    EXPECT_EQ(one.data->names, std::vector<std::string>{"B"});
    EXPECT_EQ(one.data->dataList[0], (std::vector<double>{5, 6, 7, 8, 9, 10}));
    for (std::size_t r = 0; r < 5; ++r) {
        sheet.setText({0, r}, "1");
        sheet.setSelected({0, r}, r < 5);
    }
    // Column B keeps only rows 0 and 1 selected. Two values are too few, and that refuses the
    // whole request even though column A has five.
    sheet.setSelected({1, 2}, false), sheet.setSelected({1, 3}, false), sheet.setSelected({1, 4}, false),
        sheet.setSelected({1, 5}, false);
    const DataRequest refused = sheet.getData(true);
    EXPECT_TRUE(refused.tooShort);
    EXPECT_FALSE(refused.data);
    // With false the selection is ignored: A holds five values and B six, so both are long enough.
    EXPECT_EQ(sheet.getData(false).data->names, (std::vector<std::string>{"A", "B"})) << "all values count";
    // An empty sheet is not a refusal. It yields data with no sets in it, so the caller has to
    // handle an empty list as well as missing data.
    EXPECT_TRUE(Worksheet{}.getData(false).data->names.empty());
}

TEST(WorksheetValues, ACellCommitsDigitsInShortestFormAndRefusesMoreThanFifteen) {
    EXPECT_EQ(committedCellText("007"), "7");
    EXPECT_EQ(committedCellText(""), "");
    // Fifteen digits is the longest accepted text, and a double still holds such a whole number
    // exactly.
    EXPECT_EQ(committedCellText("999999999999999"), "999999999999999");
    EXPECT_FALSE(committedCellText("1234567890123456"));
    EXPECT_FALSE(committedCellText("1a"));
}

TEST(WorksheetScroll, OffsetsStayOnWholeRowsBetweenTheTopAndRowHundredLast) {
    // Rows are 27 high. The extra 10 show only part of a row and do not count, so with 100 rows
    // the lowest offset hides the first 80.
    const double window = 27 * 20 + 10; // 20 whole rows show
    EXPECT_EQ(lowestOffset(window), -80 * 27);
    struct Case {
        double y, offset;
    };
    // Offsets snap to the nearest row, and an exact half goes toward the top: -13.5 gives 0 and
    // -40.5, one and a half rows, gives -27, while -14 is past the half. Values outside the range
    // are held at 0 and -2160.
    for (const Case& c :
         {Case{40, 0}, Case{-13.5, 0}, Case{-14, -27}, Case{-40.5, -27}, Case{-5000, -80 * 27}})
        EXPECT_EQ(scrolledOffset(c.y, window), c.offset) << c.y;
    // The width is split into three equal bands of 300, and a position exactly on a border belongs
    // to the column on its right.
    EXPECT_EQ(wheelColumn(10, 900), 0u);
    EXPECT_EQ(wheelColumn(300, 900), 1u);
    EXPECT_EQ(wheelColumn(600, 900), 2u);
}

TEST(TableGeometry, FewerSetsShortenTheTopAndKeepTheBottomEdge) {
    const TableFrame three = tableFrame(400, 120, 3), one = tableFrame(400, 120, 1),
                     none = tableFrame(400, 120, 0);
    // Each missing set takes 25 off the height and adds the same to y: two missing make 50, three
    // make 75. Changing one without the other would shift the bottom edge.
    EXPECT_EQ(three.height - one.height, 50);
    EXPECT_EQ(one.y - three.y, 50);
    EXPECT_EQ(one.y + one.height, three.y + three.height);
    EXPECT_EQ(three.height - none.height, 75);
    EXPECT_EQ(tableCellX(3), 32 + 210);
    // The two symbols alternate by index, with even cells taking the first.
    EXPECT_EQ(tableCellSymbol(0), "lib_stat_item1");
    EXPECT_EQ(tableCellSymbol(1), "lib_stat_item2");
    EXPECT_EQ(tableCellSymbol(2), "lib_stat_item1");
}

} // namespace
