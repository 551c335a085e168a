/*
 * Checks the arithmetic a chart is drawn from, using plain numbers and no display objects. The
 * cases run from cell size and label interval through the places of grid lines and labels to label
 * text, the conversion between values and pixels, and the zoom step. Pixels count downward while y
 * values count upward, so y results carry the opposite sign to x results. The table tests print
 * the input of a failing row, because one loop covers the whole table.
 */
#include "maths/qzMath/ChartMath.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qzMath::chart;

TEST(ChartMath, CellAndLabelSpacingFollowTheZoomTable) {
    struct Row {
        double scale, cell;
        int every;
        double spacing;
    };
    // Cells are 40 pixels at scale 1 and grow in proportion, so 0.25 gives 10 and 2.5 gives 100.
    // The interval drops as cells grow: at 0.25 a label on every fifth cell leaves 50 pixels
    // between labels, where one on each cell would leave 10.
    for (const Row& r : std::vector<Row>{{0.25, 10, 5, 50},
                                         {0.5, 20, 2, 40},
                                         {0.75, 30, 2, 60},
                                         {1, 40, 2, 80},
                                         {1.75, 70, 2, 140},
                                         {2, 80, 1, 80},
                                         {2.5, 100, 1, 100}}) {
        EXPECT_DOUBLE_EQ(cellSize(r.scale), r.cell) << r.scale;
        EXPECT_EQ(labelInterval(r.scale), r.every) << r.scale;
        EXPECT_DOUBLE_EQ(cellSize(r.scale) * labelInterval(r.scale), r.spacing) << r.scale;
    }
}

TEST(ChartMath, GridLinesStartAtTheRemainderWithTheOriginsSign) {
    // The first line is the remainder of the origin divided by the cell, with the sign kept. -15
    // stays -15, just outside the area, and further lines follow in steps of 40 up to 100. An
    // origin of 95 leaves 15.
    EXPECT_EQ(gridPositions(-15, 40, 100), (std::vector<double>{-15, 25, 65}));
    EXPECT_EQ(gridPositions(95, 40, 100), (std::vector<double>{15, 55, 95}));
    EXPECT_EQ(gridPositions(-95, 40, 60), (std::vector<double>{-15, 25}));
    // A step that is not positive would never end.
    EXPECT_TRUE(gridPositions(10, 0, 100).empty());
    EXPECT_TRUE(gridPositions(10, -40, 100).empty());
}

TEST(ChartMath, FirstLabelIsTheCellCountOfTheFirstPosition) {
    struct Case {
        double zero, step;
        int interval;
        double position;
        int xCount, yCount;
    };
    // x counts grow to the right of the origin, y counts upward (so down the area they fall).
    for (const Case& c : std::vector<Case>{{500, 80, 2, 20, -12, 12},
                                           {-15, 40, 1, -15, 0, 0},
                                           {-100, 40, 1, -20, 2, -2},
                                           {300, 50, 5, 0, -30, 30},
                                           {0, 40, 2, 0, 0, 0}}) {
        const auto x = firstXLabel(c.zero, c.step, c.interval);
        const auto y = firstYLabel(c.zero, c.step, c.interval);
        EXPECT_DOUBLE_EQ(x.position, c.position) << c.zero;
        EXPECT_EQ(x.count, c.xCount) << c.zero;
        EXPECT_DOUBLE_EQ(y.position, c.position) << c.zero;
        EXPECT_EQ(y.count, c.yCount) << c.zero;
    }
}

TEST(ChartMath, LabelRowAndColumnFollowTheOrigin) {
    const double h = 600, w = 800;
    struct RowCase {
        double zeroY, y;
        bool above;
    };
    // The row is the origin held within 0 to 600, so -5 gives 0 and 601 gives 600. Labels change
    // to the upper side close to the bottom edge: 580 still has room below, 590 does not.
    for (const RowCase& c : std::vector<RowCase>{{300, 300, false},
                                                 {-5, 0, false},
                                                 {601, 600, true},
                                                 {590, 590, true},
                                                 {580, 580, false},
                                                 {600, 600, true}}) {
        EXPECT_DOUBLE_EQ(xLabelRow(c.zeroY, h).y, c.y) << c.zeroY;
        EXPECT_EQ(xLabelRow(c.zeroY, h).above, c.above) << c.zeroY;
    }
    struct ColumnCase {
        double zeroX, x;
        bool right;
    };
    // The same rule across the width, but here the left edge is the tight one. At 10 the labels go
    // to the right of the axis and at 20 they stay on the left. An origin at 801 is held at 800.
    for (const ColumnCase& c : std::vector<ColumnCase>{{400, 400, false},
                                                       {-15, 0, true},
                                                       {10, 10, true},
                                                       {20, 20, false},
                                                       {801, 800, false},
                                                       {0, 0, true}}) {
        EXPECT_DOUBLE_EQ(yLabelColumn(c.zeroX, w).x, c.x) << c.zeroX;
        EXPECT_EQ(yLabelColumn(c.zeroX, w).right, c.right) << c.zeroX;
    }
    // An axis is shown only strictly inside the area, so an origin on either edge hides it.
    EXPECT_TRUE(axisShown(1, w));
    EXPECT_FALSE(axisShown(0, w));
    EXPECT_FALSE(axisShown(w, w));
}

TEST(ChartMath, LabelsReadTheShortestDecimalAndTheUnit) {
    // The number is the cell count times the value of one cell, -4 * 45 = -180, followed by the
    // unit. Whole results carry no decimal point.
    EXPECT_EQ(labelText(-4, 45, "°"), "-180°");
    EXPECT_EQ(labelText(1, 0.5, ""), "0.5");
    EXPECT_EQ(labelText(-4, 1, ""), "-4");
    EXPECT_EQ(labelText(0, 45, "°"), "0°");
}

TEST(ChartMath, CoordinateRuleGrowsRightAndUpAndReadsBack) {
    // The value is divided by the value of one cell and multiplied by the cell's pixels: -180 / 45
    // * 40 = -160, so x is 400 - 160 = 240. For y the distance is subtracted: 300 - 1 / 0.5 * 40 =
    // 220.
    EXPECT_DOUBLE_EQ(toPixelX(-180, 400, 45, 40), 240);
    EXPECT_DOUBLE_EQ(toPixelY(1, 300, 0.5, 40), 220);
    EXPECT_DOUBLE_EQ(toPixelY(2, 300, 1, 20), 260);
    // The reverse functions get the same origin, value per cell and cell size, and must give back
    // the values used above.
    EXPECT_DOUBLE_EQ(fromPixelX(240, 400, 45, 40), -180);
    EXPECT_DOUBLE_EQ(fromPixelY(220, 300, 0.5, 40), 1);
}

TEST(ChartMath, ZoomStepKeepsTheRatioOfBothAxesAndClamps) {
    struct Case {
        Scales from;
        bool x, y, enlarge;
        Scales to;
    };
    // A step is 0.25 and the range is 0.25 to 2.5. With both axes lit they move together or not at
    // all, so one axis at its limit holds the other back. With one lit, only that axis moves and
    // the other's limit does not matter: {1, 0.25} going down with x lit gives {0.75, 0.25}.
    for (const Case& c :
         std::vector<Case>{{{2.5, 2}, true, true, true, {2.5, 2}},       // both lit, x at the top: refused
                           {{2, 2.5}, true, true, true, {2, 2.5}},       // mirrored
                           {{2.5, 2}, false, true, true, {2.5, 2.25}},   // only y lit
                           {{2.5, 2.25}, false, true, true, {2.5, 2.5}}, //
                           {{2.5, 2.5}, false, true, true, {2.5, 2.5}},  // stays at the top
                           {{0.25, 1}, true, true, false, {0.25, 1}},    // both lit, x at the bottom: refused
                           {{1, 0.25}, true, true, false, {1, 0.25}},    //
                           {{1, 0.25}, true, false, false, {0.75, 0.25}},
                           {{1, 1}, false, false, true, {1, 1}}, // neither lit
                           {{1, 1}, true, true, true, {1.25, 1.25}},
                           {{1, 1}, true, true, false, {0.75, 0.75}}}) {
        EXPECT_EQ(zoomStep(c.from, c.x, c.y, c.enlarge), c.to) << c.from.x << " " << c.from.y;
    }
}
