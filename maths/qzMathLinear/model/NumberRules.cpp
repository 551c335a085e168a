// The linear tool's number texts; see NumberRules.h.
#include "maths/qzMathLinear/model/NumberRules.h"

#include "maths/AppLib/HelperMath.h"
#include "runtime/core/DecimalText.h"

#include <cmath>
#include <cstdlib>

namespace qzMathLinear {

// Formats and steps numbers through their shortest decimal text or by doubling: the texts are cut
// rather than rounded, and the steps work in whole halves.
std::string formatNum(double x) {
    std::string text = rt::shortestDecimal(x);
    if (x < 0) text.replace(0, 1, "\xE2\x80\x93");
    const auto point = text.rfind('.');
    if (point != std::string::npos && text.size() - point - 1 > 2) text.resize(point + 3);
    return text;
}

double cutToOneDecimal(double x) {
    if (!std::isfinite(x)) return x;
    const double cut =
        std::strtod(AppLib::HelperMath::formatNumber(rt::shortestDecimal(x), 1).c_str(), nullptr);
    // Drops the sign of a negative zero, which a small negative entry can leave after the cut.
    return cut == 0 ? 0.0 : cut;
}

// 1.3 gives (2 + 1) / 2 = 1.5, and 1.5 gives (3 + 1) / 2 = 2.
double stepUp(double x) { return (std::floor(x * 2) + 1) / 2; }

double stepDown(double x) { return (std::ceil(x * 2) - 1) / 2; }

} // namespace qzMathLinear
