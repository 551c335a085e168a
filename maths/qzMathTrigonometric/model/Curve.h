// The curves of the trigonometric tool as plain functions: the value of a curve at a chart abscissa
// (sine, cosine or tangent in degrees, optionally shifted or stretched by k), and the path that draws
// it, one sample per pixel column, broken where it jumps by more than a cell.
#pragma once

#include <optional>
#include <vector>

namespace qzMathTrigonometric {

// The functions of the first list, by index.
enum class Function { Sine = 0, Cosine = 1, Tangent = 2 };
// The transformations of the other two lists, by index: f(x) + k, f(x + k) (k in degrees), k·f(x),
// f(k·x).
enum class Transformation { AddOutside = 0, AddInside = 1, MultiplyOutside = 2, MultiplyInside = 3 };

// What one curve draws: curve 1 has no transformation.
struct Curve {
    Function function{Function::Sine};
    std::optional<Transformation> transformation;
    double k{0};
};

// 45 degrees per cell along x, 0.5 per cell along y.
constexpr double DEGREES_PER_CELL = 45;
constexpr double VALUE_PER_CELL = 0.5;

// The angle fed to the function, cut toward zero to whole degrees, and the curve's value there.
struct CurveValue {
    double angle{0};
    double y{0};
};
// The curve at u cells from the origin: the angle 45·u, transformed inside the function, then the
// value, transformed outside it.
CurveValue curveValue(const Curve& curve, double u);

// The chart as the curves see it: origin, cell size and the visible area's size, in points.
struct ChartView {
    double zeroX{0};
    double zeroY{0};
    double cellWidth{40};
    double cellHeight{40};
    double width{0};
    double height{0};
};

// The screen y of a value, and the cells from the origin at chart x px.
double screenY(const ChartView& view, double y);
double cellsAt(const ChartView& view, double px);

// One point of a curve's path: a piece starts there (the pen moves without drawing) or a segment
// reaches it.
struct PathPoint {
    double x{0};
    double y{0};
    bool startsPiece{false};
};
// How far outside the chart a drawn point may lie: farther points are held at this distance, so
// the rasteriser never sees the tangent's 1e16 near its asymptotes.
constexpr double DRAW_MARGIN = 10000;
// The path of one curve into out (cleared first): a sample per pixel column 0 .. width - 1; a
// sample that is not a number is skipped; one whose screen y differs from the last sample's by more
// than a cell height starts a piece (the first always does). The test uses the true screen y, the
// point its value held within DRAW_MARGIN of the chart.
void tracePath(const Curve& curve, const ChartView& view, std::vector<PathPoint>& out);

// How far a dropped point may lie from the drawn line, in points (the line is 1.5 wide).
constexpr double DRAW_TOLERANCE = 0.2;
// The path into out (cleared first) without the points that lie within tolerance (vertically) of
// the straight line between the points kept around them, so the rasteriser joins far fewer
// segments; every piece keeps its first and last point. Expects x to grow along each piece, as
// tracePath gives it.
void simplifyPath(const std::vector<PathPoint>& in, std::vector<PathPoint>& out,
                  double tolerance = DRAW_TOLERANCE);

} // namespace qzMathTrigonometric
