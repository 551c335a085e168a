// The linear tool's plain functions: formatNum, the field's cut and steps, the derive panel's lines
// and formula rows, the vertex table's fill and sorts, and the settings' keys.
#include "maths/qzMathLinear/model/Lines.h"
#include "maths/qzMathLinear/model/MenuDefaults.h"
#include "maths/qzMathLinear/model/NumberRules.h"
#include "maths/qzMathLinear/model/VertexTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace qzMathLinear;

// The expected texts carry this three-byte UTF-8 dash where a plain minus would stand, so a
// negative number matches only with this prefix.
const std::string kDash = "\xE2\x80\x93";

// The digits are cut, not rounded: 2.349 gives 2.34. A whole value has no decimals, but
// 7.000000000000001 is not whole and gives 7.00. A negative value keeps its dash even when the
// digits left are zero, while -0.0 reads as plain 0.
TEST(LinearNumbers, FormatNumCutsAfterTwoDecimalsAndNeverWritesAnExponent) {
    struct Case {
        double x;
        std::string text;
    };
    for (const Case& c :
         {Case{3, "3"}, Case{2.5, "2.5"}, Case{2.349, "2.34"}, Case{2.6666666666666665, "2.66"},
          Case{7.000000000000001, "7.00"}, Case{-1.25, kDash + "1.25"}, Case{-0.004, kDash + "0.00"},
          Case{-0.0, "0"}, Case{1e-7, "0.00"}, Case{-3e-12, kDash + "0.00"},
          Case{1e21, "1000000000000000000000"}, Case{std::numeric_limits<double>::quiet_NaN(), "NaN"}})
        EXPECT_EQ(formatNum(c.x), c.text) << c.x;
}

TEST(LinearNumbers, ACommitCutsTowardZeroToOneDecimal) {
    for (auto [in, out] :
         {std::pair{3.0, 3.0}, {0.25, 0.2}, {-2.75, -2.7}, {0.0000001, 0.0}, {-0.04, 0.0}, {0.29, 0.2}})
        EXPECT_EQ(cutToOneDecimal(in), out) << in;
    // Negative zero compares equal to zero, so the loop above cannot see it; only the sign bit
    // tells whether -0.04 was cut to a true 0.
    EXPECT_FALSE(std::signbit(cutToOneDecimal(-0.04)));
}

// A value already on a multiple moves a full half: 1.5 goes to 2 or 1. Up means toward positive,
// so -0.7 goes up to -0.5 and down to -1.
TEST(LinearNumbers, ArrowsStepToTheNextMultipleOfHalf) {
    struct Case {
        double x, up, down;
    };
    for (const Case& c : {Case{0.7, 1, 0.5}, Case{-0.7, -0.5, -1}, Case{1.2, 1.5, 1}, Case{-1.2, -1, -1.5},
                          Case{1.5, 2, 1}, Case{0, 0.5, -0.5}})
        EXPECT_TRUE(stepUp(c.x) == c.up && stepDown(c.x) == c.down) << c.x;
    EXPECT_TRUE(std::isnan(stepUp(std::nan(""))));
}

TEST(LinearLines, OnlyTickedLinesWithADirectionAreDrawnInRowOrder) {
    auto rows = startingRows();
    rows[1].selected = rows[3].selected = rows[4].selected = true;
    // With both coefficients zero the row has no direction, so it is left out although ticked.
    // Positions count from 0 and index from 1, so rows[1] and rows[4] come back as 2 and 5.
    rows[3].a = rows[3].b = 0;
    const auto drawn = drawnLines({rows.begin(), rows.end()});
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].index, 2);
    EXPECT_EQ(drawn[1].index, 5);
}

std::vector<FormulaRow> rowsOf(const Derivation& d) {
    std::vector<FormulaRow> rows;
    for (const LineRecord& line : d.lines)
        rows.push_back(formulaRow(line));
    return rows;
}

// The relation is chosen so that the third vertex satisfies it. The side through (4, 0) and (0, 3)
// is -3x - 4y with c = -12; the origin gives 0, which is above -12, so frame 2 (greater or equal)
// is used. A zero a is still written as 0x, while a zero b drops its term.
TEST(LinearDerive, ARightTriangleGivesItsThreeSidesFacingTheOppositeVertex) {
    const Derivation d = derive({Point{0, 0}, Point{4, 0}, Point{0, 3}}, 1, 3);
    EXPECT_FALSE(d.coincident);
    ASSERT_EQ(d.lines.size(), 3u);
    const auto rows = rowsOf(d);
    EXPECT_EQ(rows[0].left, "0x " + kDash + " 4y");
    EXPECT_EQ(rows[0].relationFrame, 1);
    EXPECT_EQ(rows[0].right, "0");
    EXPECT_EQ(rows[1].left, kDash + "3x " + kDash + " 4y");
    EXPECT_EQ(rows[1].relationFrame, 2);
    EXPECT_EQ(rows[1].right, kDash + "12");
    EXPECT_EQ(rows[2].left, "3x");
    EXPECT_EQ(rows[2].relationFrame, 2);
    EXPECT_EQ(rows[2].right, "0");
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(d.lines[k].selected);
        EXPECT_EQ(d.lines[k].index, 3 + k);
    }
    EXPECT_EQ(d.lines[1].a, -3);
    EXPECT_EQ(d.lines[1].b, -4);
    EXPECT_EQ(d.lines[1].c, -12);
    // The texts are 1x + 3y at each vertex, so (0, 3) gives 9. The outer parentheses keep the
    // macro from splitting its argument at the commas inside.
    EXPECT_EQ((d.pTexts), (std::array<std::string, 3>{"0", "4", "9"}));
}

// The third vertex lies on the line itself, so neither side is preferred and the relation falls to
// frame 2. A b of 1 or -1 is written as a bare y, while an a of 1 stays 1x.
TEST(LinearDerive, PointsOnOneLineGiveThreeGreaterEqualLinesWithUnitBTexts) {
    const auto rows = rowsOf(derive({Point{0, 0}, Point{1, 1}, Point{2, 2}}, 1, 3));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].left, "1x " + kDash + " y");
    EXPECT_EQ(rows[1].left, kDash + "1x + y");
    EXPECT_EQ(rows[2].left, "2x " + kDash + " 2y");
    for (const FormulaRow& row : rows)
        EXPECT_TRUE(row.relationFrame == 2 && row.right == "0");
    EXPECT_EQ(formulaRow(LineRecord{2, 1, 5, 0, true, 3}).left, "2x + y");
    EXPECT_EQ(formulaRow(LineRecord{2, 2.5, 5, 0, true, 3}).left, "2x + 2.5y");
}

TEST(LinearDerive, EqualOrMissingVerticesDeriveNothing) {
    const Derivation equal = derive({Point{1, 2}, Point{1, 2}, Point{5, 0}}, 1, 3);
    EXPECT_TRUE(equal.complete && equal.coincident);
    EXPECT_TRUE(equal.lines.empty());
    // The objective texts do not depend on the lines: 1 + 3 * 2 = 7 is given even though no side
    // was derived.
    EXPECT_EQ(equal.pTexts[1], "7");

    const Derivation missing = derive({Point{1, 2}, std::nullopt, Point{1, 2}}, 2, 0);
    EXPECT_FALSE(missing.complete);
    EXPECT_TRUE(missing.lines.empty());
    EXPECT_EQ((missing.pTexts), (std::array<std::string, 3>{"2", "", "2"}));
}

std::vector<VertexEntry> startingRegion() {
    std::vector<VertexEntry> list{{-0.0, 0},
                                  {-0.0, 1},
                                  {2.6666666666666665, 0},
                                  {0.4, 2.2},
                                  {0.7272727272727273, 2.3636363636363638},
                                  {1.3333333333333333, 2}};
    // The entries hold only coordinates until this fills p as 1x + 3y; the list stays in its
    // unsorted order.
    recomputeP(list, 1, 3);
    return list;
}

TEST(LinearVertexTable, TheStartingRegionReadsRowByRowAndBlanksWhileTheObjectiveIsUnticked) {
    auto list = startingRegion();
    const std::array<TableRow, 6> expected{TableRow{"0", "0", "0"},          TableRow{"0", "1", "3"},
                                           TableRow{"2.66", "0", "2.66"},    TableRow{"0.4", "2.2", "7.00"},
                                           TableRow{"0.72", "2.36", "7.81"}, TableRow{"1.33", "2", "7.33"}};
    EXPECT_EQ(tableRows(list, true), expected);
    EXPECT_EQ(tableRows(list, false), (std::array<TableRow, 6>{}));

    // False sorts downward, which brings the fifth vertex, with the largest p of 7.81, to the top.
    sortEntries(list, SortKey::P, false);
    EXPECT_EQ(tableRows(list, true)[0], expected[4]);
}

TEST(LinearVertexTable, OnlyTheFirstSixOfTheSortedListShow) {
    auto list = startingRegion();
    list.push_back({-5, -5, 0});
    recomputeP(list, 1, 3);
    const auto unsorted = tableRows(list, true);
    for (const TableRow& row : unsorted)
        EXPECT_NE(row[0], kDash + "5");
    // The sort covers the whole list before the cut to six, so the seventh entry, hidden until
    // now, comes first.
    sortEntries(list, SortKey::X, true);
    EXPECT_EQ(tableRows(list, true)[0], (TableRow{kDash + "5", kDash + "5", kDash + "20"}));
    sortEntries(list, SortKey::Y, false);
    EXPECT_EQ(tableRows(list, true)[0][1], "2.36");
    EXPECT_EQ(tableRows({}, true)[0], (TableRow{}));
}

TEST(LinearSettings, TwentyNineKeysInRowOrder) {
    const auto keys = settingKeys();
    // Rows 1 and 2 have three keys, rows 3 to 6 have five and the objective has three: 6 + 20 + 3
    // = 29.
    ASSERT_EQ(keys.size(), 29u);
    EXPECT_EQ(keys[0], "checkbox1");
    EXPECT_EQ(keys[5], "text2");
    EXPECT_EQ(keys[6], "checkbox3");
    EXPECT_EQ(keys[10], "text33");
    EXPECT_EQ(keys[25], "text63");
    EXPECT_EQ(keys[28], "textp2");
}

} // namespace
