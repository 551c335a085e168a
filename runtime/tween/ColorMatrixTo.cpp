// Builds the colourise matrix of a colour-matrix tween.
#include "runtime/tween/ColorMatrixTo.h"

#include "runtime/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Builds a row-major matrix of four rows by five columns that mixes each colour channel with
// tinted luminance. The amount is first brought into 0..1; infinity is treated like NaN and
// becomes 0, which yields the identity.
ColorMatrixTo ColorMatrixTo::colorize(uint32_t rgb, double amount) {
    if (!std::isfinite(amount)) {
        debug("tween: colourise amount is not a number; using 0");
        amount = 0;
    } else if (amount < 0 || amount > 1) {
        debug("tween: colourise amount outside 0..1; clamped");
        amount = std::clamp(amount, 0.0, 1.0);
    }
    constexpr double lr = 0.3086, lg = 0.6094, lb = 0.0820;
    const double channel[3] = {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                               (rgb & 0xFF) / 255.0};
    const double inv = 1 - amount;
    Matrix m{};
    for (int row = 0; row < 3; ++row) {
        double c = amount * channel[row];
        m[row * 5 + 0] = c * lr;
        m[row * 5 + 1] = c * lg;
        m[row * 5 + 2] = c * lb;
        // Added on top of the luminance term already stored there: pure red at 0.5 gives a first
        // row of 0.6543, 0.3047, 0.041.
        m[row * 5 + row] += inv;
    }
    m[18] = 1;
    return ColorMatrixTo(m);
}

} // namespace rt
