// The value tips' readings; see TipReading.h.
#include "maths/qzMathTrigonometric/model/TipReading.h"

#include "maths/AppLib/HelperMath.h"
#include "runtime/core/DecimalText.h"

namespace qzMathTrigonometric {

namespace {
constexpr int TIP_DECIMALS = 3;
}

std::string tipText(double angle, double y) {
    // The two escaped bytes are the degree sign in UTF-8.
    return "(" + rt::shortestDecimal(angle) + "\xC2\xB0," +
           rt::shortestDecimal(AppLib::HelperMath::formatNumber2(y, TIP_DECIMALS)) + ")";
}

std::optional<TipPlacement> placeTip(const Curve& curve, const ChartView& view, double px) {
    const auto value = curveValue(curve, cellsAt(view, px));
    const double sy = screenY(view, value.y);
    // Written as a negated test so that a value that is not a number, for which both comparisons
    // fail, also gives no placement. A point exactly on the top or bottom edge gives none either.
    if (!(sy > 0 && sy < view.height)) return std::nullopt;
    return TipPlacement{px, sy, tipText(value.angle, value.y)};
}

} // namespace qzMathTrigonometric
