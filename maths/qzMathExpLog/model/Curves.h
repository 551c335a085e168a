// The tool's curves as plain functions: the value of y = a^x or y = log_a x under one of the four
// transformations by k, the path that samples a curve once per point of the chart's width, and
// where a value tip stands on it with the text it reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qzMathExpLog {

// The items of the function list, in their order.
enum class Function { Exponential = 0, Logarithm = 1 };
// The items of a transformation list, in their order: f(x) + k, f(x + k), k·f(x), f(k·x).
enum class Transformation { AddK = 0, ShiftX = 1, ScaleY = 2, ScaleX = 3 };

struct Curve {
    Function function{Function::Exponential};
    Transformation transformation{Transformation::AddK};
    double k{0};
};

// Whether k = 0 is a value the transformation accepts (not under k·f(x) and f(k·x)).
bool acceptsZeroK(Transformation transformation);

// The curve's y at x for the base a. The logarithm of a negative number is not a number and that
// of 0 is infinite; both are carried through the outer transformation.
double curveY(double x, double a, const Curve& curve);

// What the drawing and the tips read of the chart: its visible size, the origin and the cell.
struct ChartView {
    double width{0};
    double height{0};
    double zeroX{0};
    double zeroY{0};
    double cellWidth{40};
    double cellHeight{40};
};

// One step of a drawn path: a move or a straight line to the point.
struct PathStep {
    double x{0};
    double y{0};
    bool move{false};
    bool operator==(const PathStep&) const = default;
};

// The curve sampled at px = 0, 1, ... below the width. Samples that are not a number or lie more
// than 10000 points above or below the chart are skipped. A logarithm whose first drawn column
// follows skipped ones rises from the bottom edge (y <= 0) or falls from the top edge to it; under
// f(k·x) it drops to the edge of its last drawn value's sign at the first undefined column after it.
std::vector<PathStep> curvePath(double a, const Curve& curve, const ChartView& view);

// A tip's place at px and the text it shows.
struct TipPlace {
    double x{0};
    double y{0};
    std::string text;
};

// x cut toward zero to two decimals, y at that x; a place only when y's screen point lies strictly
// inside the chart's height. The text reads "(X,Y)", each with exactly two decimals, cut.
std::optional<TipPlace> tipPlace(double px, double a, const Curve& curve, const ChartView& view);

// "(X,Y)" with each number cut after its second decimal and filled to two: (-0.50,0.70).
std::string tipText(double x, double y);

} // namespace qzMathExpLog
