// Where the box, dot and stem charts put things, as plain numbers: the boxes of the horizontal and
// the vertical box chart, the dots' heights, and the stem chart's rows and leaves.
#pragma once

#include "maths/dispersion/model/DataSet.h"
#include "maths/dispersion/model/Scale.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dispersion {

// The horizontal box chart: the axis at y 388, the last set's box top at y 308, 90 apart, 44 high.
constexpr double kBoxAxisY = 388;
constexpr double kBoxLastTop = 308;
constexpr double kBoxStep = 90;
constexpr double kBoxSide = 44;
// The vertical box chart: the axis along x 400 upward from y 460, the first box's left at x 440.
constexpr double kBoxAxisX = 400;
constexpr double kBoxAxisBottom = 460;
constexpr double kBoxFirstLeft = 440;
// The dot chart: the last set's axis at y 388, the others 110 apart; dots 25 apart.
constexpr double kDotAxisY = 388;
constexpr double kDotAxisStep = 110;
constexpr double kDotStep = 25;

// One set's box. Along the axis (x in the horizontal chart, y in the vertical one): the five
// statistics; across it: the box's near edge (top, or left) and its middle line.
struct BoxGlyph {
    std::string name;
    double nameX = 0, nameY = 0; // the name's centre
    double edge = 0, middle = 0;
    double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
};

// The glyphs in set order (the first set highest, or leftmost).
std::vector<BoxGlyph> boxGlyphs(const DataSet& working, const ScaleAxis& axis, bool vertical);
// The axis of set k of n in the dot chart.
double dotAxisY(std::size_t k, std::size_t n);
// For ascending values, each dot's height above its axis: 25 for the first of a run of equal
// values, 25 more for each repeat.
std::vector<double> dotHeights(const std::vector<double>& ascending);

// The stem chart: rows 20 apart under the header rule at y 160.
constexpr double kStemRule = 160;
constexpr double kStemRow = 20;

struct StemRow {
    double stem = 0;
    std::vector<double> leaves;
};

struct StemTable {
    std::vector<StemRow> rows;                    // the rows built, at most the limit
    double rowCount = 0;                          // every row, one for each stem in range
    std::vector<std::vector<double>> laterLeaves; // the leaves of the rows past the limit
};

// Stem int(v / units), leaf the whole remainder; a row for every stem from the first to the last,
// built up to maxRows (the rest only counted, their leaves kept for measuring).
StemTable stemTable(const std::vector<double>& ascending, double units, std::size_t maxRows);

} // namespace dispersion
