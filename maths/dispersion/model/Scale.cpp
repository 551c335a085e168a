// The scale axis; see Scale.h.
#include "maths/dispersion/model/Scale.h"

#include "runtime/core/DecimalText.h"

#include <cmath>

namespace dispersion {

// Lays out a chart's scale: tickCount works out the number of tick positions, usableScale tests
// that number, and scaleAxis spreads the ticks over a length. scaleAxis converts the count to int
// without testing it, so its options must already satisfy usableScale.
double tickCount(double min, double max, double interval) {
    if (!(interval > 0) || !(max > min)) return std::nan("");
    // From 0 to 110 by 10 this gives 110 + 6 = 116 positions.
    return std::floor((max - min) * 10 / interval + 6);
}

bool usableScale(double min, double max, double interval) {
    const double n = tickCount(min, max, interval);
    return std::isfinite(n) && n <= kMaxTicks;
}

ScaleAxis scaleAxis(const ChartOptions& scaled, double length) {
    ScaleAxis axis;
    axis.length = length;
    axis.count = static_cast<int>(tickCount(scaled.min, scaled.max, scaled.interval));
    // Ticks lie at 1 to count units and the line ends at count + 1, which leaves one unit free at
    // each end.
    axis.unit = length / (axis.count + 2);
    axis.zero = 4 * axis.unit;
    axis.unitValue = scaled.interval / 10;
    axis.min = scaled.min;
    axis.lineFrom = axis.unit;
    axis.lineTo = length - axis.unit;
    axis.ticks.reserve(static_cast<std::size_t>(axis.count));
    for (int i = 0; i < axis.count; ++i) {
        ScaleTick tick;
        tick.position = (i + 1) * axis.unit;
        // Index 3 lies at 4 units, the same place as axis.zero, so the first label is scaled.min.
        if (i >= 3 && (i - 3) % 10 == 0) {
            tick.mark = 11;
            tick.label = rt::shortestDecimal(scaled.min + scaled.interval * (i - 3) / 10);
        } else if (i >= 3 && (i - 3) % 5 == 0) {
            tick.mark = 8;
        } else if (i > 0) {
            tick.mark = 5;
        }
        axis.ticks.push_back(std::move(tick));
    }
    return axis;
}

} // namespace dispersion
