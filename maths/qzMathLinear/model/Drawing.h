// What the scene draws, as plain geometry in the chart's pixels: line ends, dashes, the hatching,
// the lattice dots and the objective's level line, all held near the visible area so that a huge
// coefficient never hands the renderer coordinates beyond what it can draw.
#pragma once

#include "maths/qzMathLinear/model/Region.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qzMathLinear {

struct Segment {
    Point from;
    Point to;
};

struct Box {
    double left{0};
    double top{0};
    double right{0};
    double bottom{0};
};

// A line's colour by its index: rows 1 to 6 (the derived lines take rows 3 to 5's), 7 the objective.
std::uint32_t lineColour(int index);

// How far past the visible area drawing coordinates may reach.
inline constexpr double kDrawingMargin = 10000;
// The visible area, grown by a margin on every side.
Box viewBox(const ChartView& view, double margin = 0);

// A line across the visible area: for b = 0 the vertical at x = c / a from the top edge to the
// bottom edge, otherwise from the left edge to the right edge.
Segment lineEnds(const LineRecord& line, const ChartView& view);
// The segment's part inside the box; none when it misses the box or is not finite.
std::optional<Segment> clipSegment(const Segment& segment, const Box& box);
// The polygon's part inside the box (the polygon is convex or its drawn fill is the same inside).
std::vector<Point> clipPolygon(const std::vector<Point>& polygon, const Box& box);
// The dashes of a dashed line (dash, gap, dash, ... from its first end, the last one stopping at
// the second end) that reach into the box, in their places along the whole line.
std::vector<Segment> dashSegments(const Segment& segment, double dash, double gap, const Box& box);

// The hatching of the outline's bounding box X0..X1, Y0..Y1 (h = Y1 - Y0): lines from (x, Y0) to
// (x - h, Y1) for x = X0, X0 + 5, ... while x < X1 + h, only those crossing the visible area, each
// cut to the rows of the box that are visible.
std::vector<Segment> hatchLines(const std::vector<Point>& outline, const ChartView& view);
// The whole-number points of the outline's bounding box within the dots' reach of the visible area
// that satisfy every line (satisfiesAll), in chart units, column by column.
std::vector<Point> latticePoints(const std::vector<Point>& outline, const std::vector<LineRecord>& lines,
                                 const ChartView& view);

// The level line a*x + b*y = constant through a pixel of the chart: vertical from the top edge to
// the bottom edge when b = 0, otherwise from the left edge to the right edge.
Segment levelLine(double a, double b, Point through, const ChartView& view);
// "(x,y)" with both through formatNum.
std::string targetLabel(Point chart);

} // namespace qzMathLinear
