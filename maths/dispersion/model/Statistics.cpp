// The statistics of one data set; see Statistics.h.
#include "maths/dispersion/model/Statistics.h"

#include "maths/AppLib/HelperMath.h"

#include <algorithm>
#include <cmath>

namespace dispersion {

// Derives one data set's table row from its sorted values. quartilePositions gives pairs of
// indexes and calc averages the two values at each pair, so the pairs only have meaning after the
// sort. The caller's vector is left ascending even when it is too short for a row.
QuartilePositions quartilePositions(std::size_t n) {
    const double m = (static_cast<double>(n) - 1) / 2;
    // For n = 8, m is 3.5 and q is 1.5, so the pairs are (1, 2), (3, 4) and (5, 6); for n = 7 they
    // are (1, 1), (3, 3) and (5, 5).
    const double q = std::ceil(m - 1) / 2;
    const double last = static_cast<double>(n) - 1;
    auto pair = [](double at) {
        return std::array<std::size_t, 2>{static_cast<std::size_t>(std::floor(at)),
                                          static_cast<std::size_t>(std::ceil(at))};
    };
    return {pair(q), pair(m), pair(last - q)};
}

StatRow calc(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    StatRow row{};
    const std::size_t n = values.size();
    // A short set gives a row of zeros, Count included.
    if (n < 4) return row;
    const QuartilePositions at = quartilePositions(n);
    auto mid = [&](const std::array<std::size_t, 2>& p) { return (values[p[0]] + values[p[1]]) / 2; };
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / static_cast<double>(n);
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double variance = squares / static_cast<double>(n);
    row[Count] = static_cast<double>(n);
    row[Mean] = AppLib::HelperMath::formatNumber2(mean, 1);
    row[Minimum] = values.front();
    row[LowerQuartile] = mid(at.lower);
    row[Median] = mid(at.median);
    row[UpperQuartile] = mid(at.upper);
    row[Maximum] = values.back();
    row[Range] = row[Maximum] - row[Minimum];
    row[InterquartileRange] = row[UpperQuartile] - row[LowerQuartile];
    row[Variance] = AppLib::HelperMath::formatNumber2(variance, 2);
    // The root is taken from the full variance, not from the shortened row[Variance].
    row[Deviation] = AppLib::HelperMath::formatNumber2(std::sqrt(variance), 2);
    return row;
}

} // namespace dispersion
