// The feasible region of the drawn lines on the chart: crossings, the two membership tests,
// vertices, the outline's points and their drawing order. Positions in pixels are the chart's own
// (origin at its top-left corner); chart units grow right and up.
#pragma once

#include "maths/qzMathLinear/model/Lines.h"

#include <optional>
#include <vector>

namespace qzMathLinear {

// The chart's state as the drawing needs it: the origin and the cell sizes in pixels, and the
// visible area's width and height.
struct ChartView {
    double zeroX{0};
    double zeroY{0};
    double cellWidth{40};
    double cellHeight{40};
    double width{0};
    double height{0};

    double leftX() const { return -zeroX / cellWidth; }
    double rightX() const { return (width - zeroX) / cellWidth; }
    double bottomY() const { return -(height - zeroY) / cellHeight; }
    double topY() const { return zeroY / cellHeight; }
    Point toPixel(Point chart) const { return {zeroX + chart.x * cellWidth, zeroY - chart.y * cellHeight}; }
    Point toChart(Point pixel) const {
        return {(pixel.x - zeroX) / cellWidth, (zeroY - pixel.y) / cellHeight};
    }
};

// Where two lines cross; none for parallel or identical lines.
std::optional<Point> crossing(const LineRecord& first, const LineRecord& second);

// The vertex test: a*x + b*y and c each cut toward zero to two decimals (the framework's guarded
// cut), then compared by the relation taken as inclusive, so a point on a strict line passes.
bool passesCut(Point p, const std::vector<LineRecord>& lines);
// The exact test of the lattice dots and the target: the relation as written, where
// |a*x + b*y - c| <= 1e-9 * max(1, |c|) counts as on the line.
bool satisfiesAll(Point p, const std::vector<LineRecord>& lines);

// A point of the region: its whole-pixel position (halves upward) and its chart coordinates.
struct Vertex {
    double x{0};
    double y{0};
    double x1{0};
    double y1{0};
    bool operator==(const Vertex&) const = default;
};
Vertex vertexAt(Point chart, const ChartView& view);

// The crossings of every pair i < j that pass the cut test, in pair order; one that falls on the
// whole pixel of a vertex kept before it is dropped.
std::vector<Vertex> regionVertices(const std::vector<LineRecord>& lines, const ChartView& view);

// A line's four view-edge points, in the order left, right, bottom, top edge; those that are not a
// number or lie outside the visible area (bounds included) are dropped.
std::vector<Point> viewEdgeCandidates(const LineRecord& line, const ChartView& view);
// The visible area's corners: bottom-left, bottom-right, top-left, top-right.
std::vector<Point> viewCorners(const ChartView& view);
// The vertices, then every line's edge candidates, then the corners, those that pass the cut test.
std::vector<Vertex> outlinePoints(const std::vector<LineRecord>& lines, const std::vector<Vertex>& vertices,
                                  const ChartView& view);

// The outline's pixel points in drawing order: sorted by x; with the leftmost L and the rightmost R
// and s(P) = (R.y - L.y) * P.x - (R.x - L.x) * P.y, each point in turn goes to the end of the list
// when s(P) >= s(L), else to its front. The outline runs from the last point through the list.
std::vector<Point> outlineOrder(const std::vector<Vertex>& points);

} // namespace qzMathLinear
