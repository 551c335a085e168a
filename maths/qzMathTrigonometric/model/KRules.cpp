// The k fields' rules; see KRules.h.
#include "maths/qzMathTrigonometric/model/KRules.h"

#include <algorithm>

namespace qzMathTrigonometric {

// Each result is a whole KSettings in member order; f(x) + k breaks out of the switch and takes
// the struct's own defaults.
KSettings kSettings(Transformation transformation) {
    switch (transformation) {
    case Transformation::AddInside:
        return {-360, 360, 10, 4, std::nullopt, 0};
    case Transformation::MultiplyOutside:
    case Transformation::MultiplyInside:
        return {-10, 10, 1, 3, 0.0, 1};
    case Transformation::AddOutside:
        break;
    }
    return {};
}

// The maximum is tested first, so 355 by 10 becomes 360, not 365. As a multiplier, -1 + 1 hits the
// refused 0 and goes on to 1. That second step is not held again, so a refused value must lie at
// least one step inside both limits.
double stepUp(double value, const KSettings& settings) {
    double next = value + settings.step;
    if (next > settings.maximum)
        next = settings.maximum;
    else if (settings.invalid && next == *settings.invalid)
        next += settings.step;
    return next;
}

double stepDown(double value, const KSettings& settings) {
    double next = value - settings.step;
    if (next < settings.minimum)
        next = settings.minimum;
    else if (settings.invalid && next == *settings.invalid)
        next -= settings.step;
    return next;
}

KCommit commitK(double typed, const KSettings& settings) {
    // Tested on the number as typed, before clamping.
    if (settings.invalid && typed == *settings.invalid) return {true, typed};
    return {false, std::clamp(typed, settings.minimum, settings.maximum)};
}

} // namespace qzMathTrigonometric
