// The region's geometry as plain functions: crossings, the two membership tests, vertices, the
// outline and its order, the hatching, the lattice dots, the level line and the drawing bounds.
#include "maths/qzMathLinear/model/Region.h"
#include "maths/qzMathLinear/model/Drawing.h"
#include "maths/qzMathLinear/model/MenuDefaults.h"
#include "maths/qzMathLinear/model/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace qzMathLinear;

const std::string kDash = "\xE2\x80\x93";

// The chart area of a 1024 x 768 screen with the origin at its centre, one unit a 40-point cell.
ChartView centred(double cellWidth = 40, double cellHeight = 40) {
    return {436, 331, cellWidth, cellHeight, 872, 662};
}

LineRecord row(double a, double b, double c, int symbol, int index = 3) {
    return {a, b, c, symbol, true, index};
}

std::vector<LineRecord> sixDefaults() {
    std::vector<LineRecord> rows;
    for (LineRecord line : startingRows()) {
        line.selected = true;
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> listed(const std::vector<Vertex>& vertices) {
    std::vector<std::string> out;
    for (const Vertex& v : vertices)
        out.push_back(formatNum(v.x1) + " " + formatNum(v.y1) + " " + formatNum(v.x1 + 3 * v.y1));
    return out;
}

std::set<std::pair<double, double>> dots(const std::vector<LineRecord>& lines, const ChartView& view) {
    const auto outline = outlineOrder(outlinePoints(lines, regionVertices(lines, view), view));
    std::set<std::pair<double, double>> out;
    for (const Point& p : latticePoints(outline, lines, view))
        out.insert({p.x, p.y});
    return out;
}

TEST(LinearRegion, TheSixDefaultRowsGiveSixVerticesInPairOrderAndSixDots) {
    const auto lines = sixDefaults();
    EXPECT_EQ(listed(regionVertices(lines, centred())),
              (std::vector<std::string>{"0 0 0", "0 1 3", "2.66 0 2.66", "0.4 2.2 7.00", "0.72 2.36 7.81",
                                        "1.33 2 7.33"}));
    // (2, 1) lies on the strict 3x + 2y < 8 and gets none.
    EXPECT_EQ(dots(lines, centred()),
              (std::set<std::pair<double, double>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
}

TEST(LinearRegion, TheGuardedCutKeepsAVertexWhoseSumLandsJustBelowC) {
    // 3x + y at (12/7, -8/7) is 3.9999999999999996: a plain cut to 3.99 would drop the vertex.
    const std::vector<LineRecord> lines{row(-6, -9, 0, kGreaterEqual), row(3, 1, 4, kGreaterEqual, 4)};
    const auto vertices = regionVertices(lines, centred());
    ASSERT_EQ(vertices.size(), 1u);
    EXPECT_EQ(formatNum(vertices[0].x1) + " " + formatNum(vertices[0].y1), "1.71 " + kDash + "1.14");
}

TEST(LinearRegion, OnALineCountsWithinARelativeToleranceInclusiveOnlyForTheWeakRelations) {
    struct Case {
        LineRecord line;
        Point p;
        bool inside;
    };
    // 0.1 + 0.2 is 0.30000000000000004; 1e9 + 1e-3 stays within 1e-9 * |c| of c.
    for (const Case& c :
         {Case{row(0.1, 0.2, 0.3, 0), {1, 1}, true}, Case{row(0.1, 0.2, 0.3, 1), {1, 1}, false},
          Case{row(0.1, 0.2, 0.3, 2), {1, 1}, true}, Case{row(0.1, 0.2, 0.3, 3), {1, 1}, false},
          Case{row(1, 0, 1e9, 1), {1e9 + 1e-3, 0}, false}, Case{row(1, 0, 1, 0), {1.001, 0}, false},
          Case{row(1, 0, 1, 3), {1.001, 0}, true}})
        EXPECT_EQ(satisfiesAll(c.p, {c.line}), c.inside)
            << c.line.a << "x+" << c.line.b << "y " << c.line.symbol;
    EXPECT_TRUE(satisfiesAll({5, 5}, {}));
    EXPECT_TRUE(dots({row(0.1, 0.2, 0.3, 0)}, centred()).count({1, 1}));
}

TEST(LinearRegion, CrossingsOfParallelLinesAreNoneAndOthersSolveBothLines) {
    EXPECT_FALSE(crossing(row(1, 2, 3, 0), row(2, 4, 1, 0)));
    EXPECT_FALSE(crossing(row(1, 0, 3, 0), row(2, 0, 1, 0)));
    const auto p = crossing(row(1, 0, 2, 0), row(1, 1, 5, 0));
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 2);
    EXPECT_DOUBLE_EQ(p->y, 3);
    // Parallel rows among others: their own pair gives nothing, the others still cross them.
    const std::vector<LineRecord> lines{row(1, 2, 4, 0), row(2, 4, 2, 2), row(1, 0, 0, 2, 1)};
    EXPECT_EQ(listed(regionVertices(lines, centred())), (std::vector<std::string>{"0 2 6", "0 0.5 1.5"}));
}

TEST(LinearRegion, VerticesOnOneWholePixelAreListedOnceUntilAZoomSeparatesThem) {
    const std::vector<LineRecord> lines{row(1, 0, 0, 2, 1), row(0, 1, 0, 2, 2), row(1, 1, 0.001, 2)};
    EXPECT_EQ(regionVertices(lines, centred()).size(), 1u);
    EXPECT_EQ(regionVertices(lines, centred(4000, 4000)).size(), 3u);
}

TEST(LinearRegion, TheFirstTwoRowsOutlineTheQuarterRightOfAndAboveTheOrigin) {
    const std::vector<LineRecord> lines{row(1, 0, 0, 2, 1), row(0, 1, 0, 2, 2)};
    const ChartView view = centred();
    const auto vertices = regionVertices(lines, view);
    ASSERT_EQ(vertices.size(), 1u);
    EXPECT_EQ(vertices[0], (Vertex{436, 331, 0, 0}));
    const auto outline = outlineOrder(outlinePoints(lines, vertices, view));
    // The origin, the right edge at y 0, the top edge at x 0, the top-right corner, in a cycle.
    ASSERT_EQ(outline.size(), 4u);
    std::set<std::pair<double, double>> corners;
    for (const Point& p : outline)
        corners.insert({p.x, p.y});
    EXPECT_EQ(corners, (std::set<std::pair<double, double>>{{436, 331}, {872, 331}, {436, 0}, {872, 0}}));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point& p = outline[i];
        const Point& q = outline[(i + 1) % outline.size()];
        EXPECT_TRUE(p.x == q.x || p.y == q.y) << "a diagonal from " << p.x << "," << p.y;
    }
}

TEST(LinearRegion, EdgeCandidatesKeepTheBoundsAndDropWhatIsOutsideOrNotANumber) {
    const ChartView view = centred();
    // x = 0 meets only the bottom and the top edge; the left and right ones divide by b = 0.
    const auto vertical = viewEdgeCandidates(row(1, 0, 0, 0), view);
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_DOUBLE_EQ(vertical[0].y, view.bottomY());
    EXPECT_DOUBLE_EQ(vertical[1].y, view.topY());
    // y = x through the corner-to-corner box: left, right edges miss (|y| > 8.275), bottom, top hit.
    EXPECT_EQ(viewEdgeCandidates(row(1, -1, 0, 0), view).size(), 2u);
    // A line through a corner keeps it on both edges.
    const LineRecord corner = row(1, 1, view.rightX() + view.topY(), 0);
    EXPECT_EQ(viewEdgeCandidates(corner, view).size(), 2u);
    EXPECT_TRUE(viewEdgeCandidates(row(1, 0, 1000, 0), view).empty());
}

TEST(LinearRegion, OutlineOrderRunsAroundAConvexPolygonWhateverTheInputOrder) {
    const std::vector<Vertex> scrambled{
        {5, 8, 0, 0}, {30, 40, 0, 0}, {0, 20, 0, 0}, {40, 20, 0, 0}, {20, 0, 0, 0}};
    const auto order = outlineOrder(scrambled);
    ASSERT_EQ(order.size(), 5u);
    // Every edge keeps the others on one side: the cross products share a sign.
    int sign = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Point a = order[i], b = order[(i + 1) % 5], c = order[(i + 2) % 5];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        EXPECT_EQ(s, sign) << i;
    }
}

TEST(LinearRegion, HatchingKeepsItsPlacesAndCoversOnlyTheVisibleRows) {
    const ChartView view = centred();
    const std::vector<Point> box{{100, 50}, {300, 50}, {300, 250}, {100, 250}};
    const auto lines = hatchLines(box, view);
    ASSERT_FALSE(lines.empty());
    // From (X0, Y0) to (X0 - h, Y1), 5 apart, while x < X1 + h.
    EXPECT_DOUBLE_EQ(lines[0].from.x, 100);
    EXPECT_DOUBLE_EQ(lines[0].to.x, -100);
    EXPECT_EQ(lines.size(), 80u);
    // A box reaching far beyond the view: only lines crossing it, on the same x + y places.
    const std::vector<Point> huge{{-1e6, -1e6}, {1e6, -1e6}, {1e6, 1e6}};
    const auto far = hatchLines(huge, view);
    EXPECT_LE(far.size(), 310u);
    for (const Segment& s : far) {
        EXPECT_DOUBLE_EQ(std::fmod(s.from.x + s.from.y + 2e6, 5), 0);
        EXPECT_GE(s.from.y, 0);
        EXPECT_LE(s.to.y, view.height);
    }
}

TEST(LinearRegion, AFarVertexLimitsNeitherTheLatticeNorTheDrawingToTheView) {
    // 3x + 2y >= 8 and 3.1x + 2y <= 100 meet at (920, -1376).
    const std::vector<LineRecord> lines{row(3, 2, 8, kGreaterEqual), row(3.1, 2, 100, kLessEqual, 4)};
    const ChartView view = centred();
    const auto vertices = regionVertices(lines, view);
    ASSERT_EQ(vertices.size(), 1u);
    EXPECT_NEAR(vertices[0].x1, 920, 1e-6);
    const auto outline = outlineOrder(outlinePoints(lines, vertices, view));
    const auto found = dots(lines, view);
    EXPECT_FALSE(found.empty());
    EXPECT_LE(found.size(), 24u * 18u);
    for (const auto& [i, j] : found) {
        EXPECT_LE(std::fabs(i), 12);
        EXPECT_LE(std::fabs(j), 9);
    }
    const Box box = viewBox(view, kDrawingMargin);
    for (const Point& p : clipPolygon(outline, box)) {
        EXPECT_GE(p.x, box.left);
        EXPECT_LE(p.y, box.bottom);
    }
}

TEST(LinearRegion, LinesAreClippedToTheDrawingBoxAndDashesKeepTheirPlaces) {
    const ChartView view = centred();
    const Box box = viewBox(view, kDrawingMargin);
    // y = 1e9 x: its ends lie about 1e10 points off; the drawn part stays in the box.
    const auto steep = clipSegment(lineEnds(row(1e9, -1, 0, 0), view), box);
    ASSERT_TRUE(steep);
    for (const Point& p : {steep->from, steep->to}) {
        EXPECT_GE(p.y, box.top);
        EXPECT_LE(p.y, box.bottom);
    }
    EXPECT_FALSE(clipSegment(lineEnds(row(1, 0, 1e12, 0), view), box));
    // A 5/4 dashed line along y = 0 from x 0 to 872, cut to x 100..200: dashes still start at 9k.
    const auto dashes = dashSegments({{0, 331}, {872, 331}}, 5, 4, {100, 0, 200, 662});
    ASSERT_FALSE(dashes.empty());
    EXPECT_DOUBLE_EQ(dashes.front().from.x, 99);
    for (const Segment& d : dashes)
        EXPECT_DOUBLE_EQ(std::fmod(d.from.x, 9), 0);
    EXPECT_LT(dashes.back().from.x, 200);
    // The last dash of a whole line stops at its second end.
    const auto whole = dashSegments({{0, 0}, {12, 0}}, 5, 4, viewBox(view));
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_DOUBLE_EQ(whole[1].to.x, 12);
}

TEST(LinearRegion, AVerticalLineAndItsLevelLineStayVerticalWhenOneAxisZooms) {
    const ChartView stretched = centred(60, 40);
    const Segment ends = lineEnds(row(2, 0, 3, 0), stretched);
    EXPECT_DOUBLE_EQ(ends.from.x, 436 + 1.5 * 60);
    EXPECT_DOUBLE_EQ(ends.to.x, ends.from.x);
    EXPECT_DOUBLE_EQ(ends.to.y, 662);
    const Segment level = levelLine(1, 0, {500, 300}, stretched);
    EXPECT_DOUBLE_EQ(level.from.x, 500);
    EXPECT_DOUBLE_EQ(level.to.x, 500);
    // x + 3y = constant through the origin: 3 cells right is 1 cell down, in each axis's cells.
    const Segment sloped = levelLine(1, 3, {436, 331}, stretched);
    EXPECT_DOUBLE_EQ(sloped.from.x, 0);
    EXPECT_NEAR(sloped.from.y, 331 - 436.0 / 60 / 3 * 40, 1e-9);
}

TEST(LinearRegion, TheTargetLabelJoinsBothCoordinatesWithoutSpaces) {
    EXPECT_EQ(targetLabel({0, 0}), "(0,0)");
    EXPECT_EQ(targetLabel({-1.5, 2.3333}), "(" + kDash + "1.5,2.33)");
}

} // namespace
