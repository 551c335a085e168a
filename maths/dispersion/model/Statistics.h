// The statistics of one data set: the eleven numbers of the table, in its column order.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace dispersion {

enum StatIndex : std::size_t {
    Count,
    Mean,
    Minimum,
    LowerQuartile,
    Median,
    UpperQuartile,
    Maximum,
    Range,
    InterquartileRange,
    Variance,
    Deviation,
    StatCount
};

using StatRow = std::array<double, StatCount>;

// The two positions (from the smallest value) whose mean is each of Q1, the median and Q3.
struct QuartilePositions {
    std::array<std::size_t, 2> lower, median, upper;
};
QuartilePositions quartilePositions(std::size_t n);

// Sorts the values ascending in place and gives their row: the mean cut to 1 decimal, the
// population variance and its square root to 2, everything else exact. Needs at least 4 values.
StatRow calc(std::vector<double>& values);

} // namespace dispersion
