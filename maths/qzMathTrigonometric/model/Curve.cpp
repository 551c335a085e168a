// The curves' arithmetic; see Curve.h.
#include "maths/qzMathTrigonometric/model/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qzMathTrigonometric {

namespace {
// Before the first sample the last screen y is far away, so the first sample starts a piece.
constexpr double NO_SAMPLE_Y = -100000;

double apply(Function function, double radians) {
    switch (function) {
    case Function::Cosine:
        return std::cos(radians);
    case Function::Tangent:
        return std::tan(radians);
    case Function::Sine:
        break;
    }
    return std::sin(radians);
}
} // namespace

CurveValue curveValue(const Curve& curve, double u) {
    double angle = DEGREES_PER_CELL * u;
    if (curve.transformation == Transformation::AddInside) angle += curve.k;
    if (curve.transformation == Transformation::MultiplyInside) angle *= curve.k;
    double y = apply(curve.function, angle * std::numbers::pi / 180);
    if (curve.transformation == Transformation::AddOutside) y += curve.k;
    if (curve.transformation == Transformation::MultiplyOutside) y *= curve.k;
    return {std::trunc(angle), y};
}

double screenY(const ChartView& view, double y) { return view.zeroY - y / VALUE_PER_CELL * view.cellHeight; }

double cellsAt(const ChartView& view, double px) { return (px - view.zeroX) / view.cellWidth; }

void tracePath(const Curve& curve, const ChartView& view, std::vector<PathPoint>& out) {
    out.clear();
    double lastY = NO_SAMPLE_Y;
    const double top = -DRAW_MARGIN;
    const double bottom = view.height + DRAW_MARGIN;
    for (double px = 0; px < view.width; ++px) {
        const double sy = screenY(view, curveValue(curve, cellsAt(view, px)).y);
        if (std::isnan(sy)) continue;
        const bool starts = !(std::abs(sy - lastY) <= view.cellHeight);
        out.push_back({px, std::clamp(sy, top, bottom), starts});
        lastY = sy;
    }
}

void simplifyPath(const std::vector<PathPoint>& in, std::vector<PathPoint>& out, double tolerance) {
    out.clear();
    constexpr double INF = std::numeric_limits<double>::infinity();
    std::size_t i = 0;
    while (i < in.size()) {
        // in[i] is kept. The line from it may reach a later point of the piece whose slope every
        // point passed on the way allows: each narrows the range to what keeps it within tolerance.
        out.push_back(in[i]);
        const PathPoint& anchor = in[i];
        double lo = -INF, hi = INF;
        std::size_t end = i;
        for (std::size_t j = i + 1; j < in.size() && !in[j].startsPiece; ++j) {
            const double dx = in[j].x - anchor.x;
            const double slope = (in[j].y - anchor.y) / dx;
            if (!(slope >= lo && slope <= hi)) break;
            lo = std::max(lo, (in[j].y - tolerance - anchor.y) / dx);
            hi = std::min(hi, (in[j].y + tolerance - anchor.y) / dx);
            end = j;
        }
        i = end == i ? i + 1 : end;
    }
}

} // namespace qzMathTrigonometric
