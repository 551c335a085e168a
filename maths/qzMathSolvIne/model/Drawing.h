// Where the solver draws, as plain functions: the curve's sampled paths, the solution pieces'
// stretches of the x-axis with the gaps left for their end markers, and the crossing tip's text.
#pragma once

#include "maths/qzMathSolvIne/model/Families.h"

#include <optional>
#include <string>
#include <vector>

namespace qzMathSolvIne {

// The chart as the drawing sees it: its size, the origin and one cell in points (a cell is worth 1).
struct View {
    double width{0};
    double height{0};
    double zeroX{0};
    double zeroY{0};
    double cellWidth{40};
    double cellHeight{40};
    double screenX(double x) const { return zeroX + x * cellWidth; }
    double screenY(double y) const { return zeroY - y * cellHeight; }
};

struct ScreenPoint {
    double x{0};
    double y{0};
};

// One sample per point of the width. A sample that is not a number or lies more than 10000 points
// above or below the chart is skipped; the kept ones are joined in order, except that a/x starts a
// new path where x changes sign, so its two branches stay apart.
std::vector<std::vector<ScreenPoint>> curvePaths(Family family, const Coefficients& coefficients,
                                                 const View& view);

// A stretch of the x-axis in screen x.
struct Span {
    double from{0};
    double to{0};
};
// The gap left on each side of a crossing or origin that ends a piece: where its marker sits.
inline constexpr double END_GAP = 4.5;
// The piece's stretch: an end at a point stops END_GAP short of it, an edge end is the chart's
// edge, and the stretch is held to the chart. None when nothing of it is left (a piece between two
// points less than two gaps apart, or one off the chart).
std::optional<Span> pieceSpan(const Piece& piece, const View& view);

// "(x,k)" with x cut toward zero to two decimals, each in shortest form, a minus as the en dash:
// (-1.8228..., 2) gives "(–1.82,2)".
std::string tipText(double x, double k);
// The crossing's x as the tip keeps it: cut toward zero to two decimals.
double tipX(double x);

} // namespace qzMathSolvIne
