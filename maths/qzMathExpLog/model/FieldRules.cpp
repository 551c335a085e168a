// The number fields' rules; see FieldRules.h.
#include "maths/qzMathExpLog/model/FieldRules.h"

#include "maths/AppLib/HelperMath.h"

#include <algorithm>
#include <cmath>

namespace qzMathExpLog {

namespace {
// Both directions share this, with a negative delta for down. From 1.5 down by 0.5 the result is
// the invalid 1, so a second step gives 0.5.
double step(double value, double delta, const FieldRule& rule) {
    if (std::isnan(value)) return value;
    auto next = [&](double from) {
        return clampTyped(AppLib::HelperMath::formatNumber2(from + delta, 1), rule);
    };
    const double once = next(value);
    return isInvalid(once, rule) ? next(once) : once;
}
} // namespace

double stepUp(double value, const FieldRule& rule) { return step(value, rule.step, rule); }
double stepDown(double value, const FieldRule& rule) { return step(value, -rule.step, rule); }

double clampTyped(double value, const FieldRule& rule) {
    return std::clamp(value, rule.minimum, rule.maximum);
}

// Without an invalid value in the rule, every number passes.
bool isInvalid(double value, const FieldRule& rule) { return rule.invalid && value == *rule.invalid; }

std::string allowedCharacters(bool point, double minimum) {
    // The backslash makes the minus a plain character; unescaped it would mark a range, as in 0-9.
    return std::string("0-9") + (point ? "." : "") + (minimum < 0 ? "\\-" : "");
}

} // namespace qzMathExpLog
