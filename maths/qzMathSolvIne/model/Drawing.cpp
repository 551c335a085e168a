// Where the solver draws; see Drawing.h.
#include "maths/qzMathSolvIne/model/Drawing.h"

#include "maths/AppLib/HelperMath.h"
#include "runtime/core/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace qzMathSolvIne {

namespace {
constexpr double OFF_CHART = 10000;

std::string signedText(double v) {
    std::string text = rt::shortestDecimal(v);
    // The one-byte hyphen gives way to the three bytes of the en dash in UTF-8.
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "\xE2\x80\x93");
    return text;
}
} // namespace

std::vector<std::vector<ScreenPoint>> curvePaths(Family family, const Coefficients& coefficients,
                                                 const View& view) {
    std::vector<std::vector<ScreenPoint>> paths;
    bool startNew = true;
    double lastX = 0;
    for (int px = 0; px < view.width; ++px) {
        // The inverse of screenX: with zeroX 200 and cells 40 wide, px 240 samples x = 1.
        const double x = (px - view.zeroX) / view.cellWidth;
        const double sy = view.screenY(familyValue(family, coefficients, x));
        // NaN needs its own test because both range comparisons are false for it. Skipping does
        // not set startNew, so the samples on either side of a gap are joined.
        if (std::isnan(sy) || sy < -OFF_CHART || sy > view.height + OFF_CHART) continue;
        // lastX belongs to the last kept sample, so the sign change is still seen when the samples
        // near 0 were skipped.
        if (family == Family::Reciprocal && !startNew && (x > 0) != (lastX > 0)) startNew = true;
        if (startNew) paths.emplace_back();
        startNew = false;
        paths.back().push_back({static_cast<double>(px), sy});
        lastX = x;
    }
    return paths;
}

std::optional<Span> pieceSpan(const Piece& piece, const View& view) {
    // Starts as the full width; each kind then moves only the ends that lie at a point.
    Span span{0, view.width};
    switch (piece.kind) {
    case Piece::Kind::WholeAxis:
        break;
    case Piece::Kind::EdgeTo:
        span.to = view.screenX(piece.to) - END_GAP;
        break;
    case Piece::Kind::ToEdge:
        span.from = view.screenX(piece.from) + END_GAP;
        break;
    case Piece::Kind::Between:
        span = {view.screenX(piece.from) + END_GAP, view.screenX(piece.to) - END_GAP};
        break;
    }
    // Clamping follows the gaps, so a point beyond the chart leaves the piece running right to the
    // edge.
    span.from = std::max(span.from, 0.0);
    span.to = std::min(span.to, view.width);
    // With cells 40 wide, a piece from 0 to 0.2 spans 8 points, less than the two gaps' 9, and
    // gives none.
    if (!(span.to > span.from)) return std::nullopt;
    return span;
}

double tipX(double x) { return AppLib::HelperMath::formatNumber2(x, 2); }

std::string tipText(double x, double k) { return "(" + signedText(tipX(x)) + "," + signedText(k) + ")"; }

} // namespace qzMathSolvIne
