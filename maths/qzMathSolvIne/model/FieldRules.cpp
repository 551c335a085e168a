// The solver's number fields; see FieldRules.h.
#include "maths/qzMathSolvIne/model/FieldRules.h"

#include "maths/AppLib/HelperMath.h"

#include <algorithm>
#include <cmath>

namespace qzMathSolvIne {

namespace {
constexpr double NUDGE = 0.01;
constexpr double HALF = 0.5;

bool isRefused(const FieldRange& range, double x) { return range.invalid && x == *range.invalid; }

// Both arrow steps and accepted commits end here, so a result is cut to one decimal before it is
// held in the range.
double settle(const FieldRange& range, double x) { return clampTo(range, storedForm(x)); }
} // namespace

double storedForm(double x) {
    if (std::isnan(x)) return x;
    const double nudged = x > 0 ? x + NUDGE : x < 0 ? x - NUDGE : 0.0;
    return AppLib::HelperMath::formatNumber2(nudged, 1);
}

double clampTo(const FieldRange& range, double x) { return std::clamp(x, range.min, range.max); }

double stepUp(const FieldRange& range, double x) {
    if (std::isnan(x)) return x;
    // From 1.3 this gives (2 + 1) / 2 = 1.5, and from 1.5 it gives (3 + 1) / 2 = 2, so a multiple
    // of 0.5 still moves on.
    const double next = range.step == HALF ? (std::floor(x * 2) + 1) / 2 : x + range.step;
    const double stored = settle(range, next);
    // With 0 refused, a step from -0.5 first stores 0 and then goes on to 0.5.
    return isRefused(range, stored) ? settle(range, stored + range.step) : stored;
}

double stepDown(const FieldRange& range, double x) {
    if (std::isnan(x)) return x;
    // From 1.3 this gives (3 - 1) / 2 = 1, and from 1 it gives 0.5.
    const double next = range.step == HALF ? (std::ceil(x * 2) - 1) / 2 : x - range.step;
    const double stored = settle(range, next);
    return isRefused(range, stored) ? settle(range, stored - range.step) : stored;
}

Commit commitTyped(const FieldRange& range, double typed) {
    // The refusal hands back the number as typed, not its stored form.
    if (isRefused(range, storedForm(typed))) return {true, typed};
    return {false, settle(range, typed)};
}

} // namespace qzMathSolvIne
