// The options step and the operand checks; see DataSet.h.
#include "maths/dispersion/model/DataSet.h"

#include "maths/dispersion/model/Scale.h"

#include <algorithm>
#include <cmath>

namespace dispersion {

namespace {

double manipulated(double v, int type, double operand) {
    switch (type) {
    case 0:
        return v + operand;
    case 1:
        return v - operand;
    case 2:
        return v * operand;
    // Stands for 3, since workingSets lets only 0 to 3 through.
    default:
        return v / operand;
    }
}

} // namespace

DataSet workingSets(const DataSet& data, const ChartOptions& options) {
    // Any other type means no manipulation: the sets come back as a copy, their names unmarked.
    if (options.maniType < 0 || options.maniType > 3) return data;
    DataSet out;
    for (std::size_t k = 0; k < data.dataList.size(); ++k) {
        std::vector<double> values;
        for (double v : data.dataList[k])
            values.push_back(manipulated(v, options.maniType, options.maniValue));
        // The statistics must be taken before the values are moved out on the next line.
        out.statList.push_back(calc(values));
        out.dataList.push_back(std::move(values));
        // Needs a name for each value list, as names is indexed without a check.
        out.names.push_back(data.names[k] + "'");
    }
    return out;
}

ChartOptions scaledOptions(const DataSet& working, ChartOptions options) {
    if (options.min >= 0 && usableScale(options.min, options.max, options.interval)) return options;
    double lo = 0, hi = 0;
    if (!working.statList.empty()) {
        // Starting from the first set, not from 0, keeps 0 from being pulled into the range.
        lo = working.statList.front()[Minimum];
        hi = working.statList.front()[Maximum];
    }
    for (const StatRow& row : working.statList) {
        lo = std::min(lo, row[Minimum]);
        hi = std::max(hi, row[Maximum]);
    }
    // Values from 42 to 87 give 40 to 90, and an interval of 5.
    options.min = std::floor(lo / 10) * 10;
    options.max = std::ceil(hi / 10) * 10;
    // Values all one multiple of 10 leave no range: ten more (past 2^53 a step a double tells apart).
    if (!(options.max > options.min)) options.max = options.min + 10;
    // Reached when adding 10 was lost to rounding; a billionth of the minimum's size is still far
    // wider than a double's spacing there.
    if (!(options.max > options.min)) options.max = options.min + std::fabs(options.min) * 1e-9;
    options.interval = (options.max - options.min) / 10;
    return options;
}

// Checking the minimums is enough, since the other values of a set are no smaller. With no sets
// the answer is true.
bool checkSub(const DataSet& data, double value) {
    return std::all_of(data.statList.begin(), data.statList.end(),
                       [&](const StatRow& row) { return row[Minimum] - value >= 0; });
}

bool checkDivide(const DataSet& data, double value) {
    if (value == 0) return false;
    // Also guards front(), which needs at least one set.
    if (data.dataList.empty()) return true;
    const auto& first = data.dataList.front();
    return std::all_of(first.begin(), first.end(), [&](double v) {
        const double q = v / value;
        // The finite test is needed because infinity equals its own floor and would pass as whole;
        // 7 / 2 = 3.5 fails the second test.
        return std::isfinite(q) && q == std::floor(q);
    });
}

} // namespace dispersion
