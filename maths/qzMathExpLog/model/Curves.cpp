// The tool's curves; see Curves.h.
#include "maths/qzMathExpLog/model/Curves.h"

#include "maths/AppLib/HelperMath.h"
#include "runtime/core/DecimalText.h"

#include <cmath>

namespace qzMathExpLog {

namespace {
constexpr double OFF_CHART = 10000;

std::string twoDecimals(double value) {
    return AppLib::HelperMath::formatNumber(rt::shortestDecimal(value), 2);
}
} // namespace

bool acceptsZeroK(Transformation transformation) {
    return transformation == Transformation::AddK || transformation == Transformation::ShiftX;
}

double curveY(double x, double a, const Curve& curve) {
    // Changes to x come before the function and changes to y after it. For 2^x at x = 2 with k =
    // 1, f(x + k) gives 8 and f(x) + k gives 5.
    if (curve.transformation == Transformation::ShiftX) x += curve.k;
    if (curve.transformation == Transformation::ScaleX) x *= curve.k;
    double y = curve.function == Function::Exponential ? std::pow(a, x) : std::log(x) / std::log(a);
    if (curve.transformation == Transformation::AddK) y += curve.k;
    if (curve.transformation == Transformation::ScaleY) y *= curve.k;
    return y;
}

std::vector<PathStep> curvePath(double a, const Curve& curve, const ChartView& view) {
    const bool logarithm = curve.function == Function::Logarithm;
    // Under f(k·x) a negative k puts the defined side left of the asymptote, so the scan can run
    // from drawn columns into undefined ones.
    const bool closesAtAsymptote = logarithm && curve.transformation == Transformation::ScaleX;
    std::vector<PathStep> path;
    bool skipped = false;
    double lastDrawn = 0;
    for (int px = 0; px < view.width; ++px) {
        const double y = curveY((px - view.zeroX) / view.cellWidth, a, curve);
        if (std::isnan(y)) {
            // Only line steps set lastDrawn, and closing resets it to 0, so the following
            // undefined columns add nothing more.
            if (closesAtAsymptote && !path.empty() && lastDrawn != 0) {
                path.push_back({double(px), path.back().y, false});
                path.push_back({double(px), lastDrawn > 0 ? 0 : view.height, false});
                lastDrawn = 0;
            }
            skipped = true;
            continue;
        }
        // Screen y grows downward: with the origin at 200 and cells of 40, y = 2 lands at 120.
        const double screenY = view.zeroY - y * view.cellHeight;
        // This also skips the infinite value a logarithm has at 0.
        if (!(screenY >= -OFF_CHART && screenY <= view.height + OFF_CHART)) {
            skipped = true;
            continue;
        }
        if (path.empty()) {
            // A logarithm entering the view from its asymptote; one that starts at the left edge
            // has no asymptote there to rise from.
            if (logarithm && skipped) {
                // Starts at the top edge for a positive y and at the bottom edge otherwise, then
                // runs straight to the first sample.
                path.push_back({double(px), y > 0 ? 0 : view.height, true});
                path.push_back({double(px), screenY, false});
            } else {
                path.push_back({double(px), screenY, true});
            }
            continue;
        }
        path.push_back({double(px), screenY, false});
        lastDrawn = y;
    }
    return path;
}

std::optional<TipPlace> tipPlace(double px, double a, const Curve& curve, const ChartView& view) {
    // x is cut before y is computed, so the two numbers shown belong together; the tip itself
    // stays at the uncut px.
    const double x = AppLib::HelperMath::formatNumber2((px - view.zeroX) / view.cellWidth, 2);
    const double y = curveY(x, a, curve);
    const double screenY = view.zeroY - y * view.cellHeight;
    // An undefined or infinite y fails this test too, so it gives no place.
    if (!(screenY > 0 && screenY < view.height)) return std::nullopt;
    return TipPlace{px, screenY, tipText(x, y)};
}

std::string tipText(double x, double y) { return "(" + twoDecimals(x) + "," + twoDecimals(y) + ")"; }

} // namespace qzMathExpLog
