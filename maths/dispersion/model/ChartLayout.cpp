// The charts' layout; see ChartLayout.h.
#include "maths/dispersion/model/ChartLayout.h"

#include <cmath>

namespace dispersion {

std::vector<BoxGlyph> boxGlyphs(const DataSet& working, const ScaleAxis& axis, bool vertical) {
    std::vector<BoxGlyph> glyphs;
    const std::size_t n = working.statList.size();
    for (std::size_t k = 0; k < n; ++k) {
        const StatRow& row = working.statList[k];
        BoxGlyph g;
        // A set without a name still gets its box, with an empty label.
        g.name = k < working.names.size() ? working.names[k] : std::string();
        // Along the vertical axis positions count upward from its bottom.
        auto along = [&](double value) {
            // Screen y grows downward, so an axis offset of 100 becomes y 360.
            return vertical ? kBoxAxisBottom - axis.at(value) : axis.at(value);
        };
        g.min = along(row[Minimum]);
        g.q1 = along(row[LowerQuartile]);
        g.median = along(row[Median]);
        g.q3 = along(row[UpperQuartile]);
        g.max = along(row[Maximum]);
        if (vertical) {
            g.edge = kBoxFirstLeft + kBoxStep * static_cast<double>(k);
            g.middle = g.edge + kBoxSide / 2;
            g.nameX = g.middle;
            g.nameY = kBoxAxisBottom - axis.zero;
        } else {
            // Counted back from the last set, which stays next to the axis: three sets get tops
            // 128, 218 and 308.
            g.edge = kBoxLastTop - kBoxStep * static_cast<double>(n - 1 - k);
            g.middle = g.edge + kBoxSide / 2;
            g.nameX = axis.zero;
            g.nameY = g.middle;
        }
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

// k must be below n, or the unsigned difference wraps. Three sets lie at 168, 278 and 388.
double dotAxisY(std::size_t k, std::size_t n) {
    return kDotAxisY - kDotAxisStep * static_cast<double>(n - 1 - k);
}

std::vector<double> dotHeights(const std::vector<double>& ascending) {
    std::vector<double> heights;
    double repeat = 0;
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        // Only neighbours are compared, so equal values must be adjacent: 2, 2, 2, 5 gives heights
        // 25, 50, 75, 25.
        repeat = i > 0 && ascending[i] == ascending[i - 1] ? repeat + 1 : 0;
        heights.push_back(kDotStep * (repeat + 1));
    }
    return heights;
}

StemTable stemTable(const std::vector<double>& ascending, double units, std::size_t maxRows) {
    StemTable table;
    if (ascending.empty() || !(units > 0)) return table;
    const double first = std::floor(ascending.front() / units);
    const double last = std::floor(ascending.back() / units);
    // Stems without values count too: 12, 15 and 31 with units 10 give stems 1 to 3, the middle
    // row empty.
    table.rowCount = last - first + 1;
    // Counts stay doubles, and a row becomes an index only once it is below this bound, so a huge
    // range cannot overflow the conversion.
    const double built = std::min(table.rowCount, static_cast<double>(maxRows));
    for (double r = 0; r < built; ++r)
        table.rows.push_back({first + r, {}});
    // NaN equals nothing, so the first leaf past the limit opens a new list.
    double laterStem = std::nan("");
    for (double v : ascending) {
        const double stem = std::floor(v / units);
        // Flooring keeps the leaf from going negative: -3 with units 10 is stem -1, leaf 7.
        const double leaf = v - stem * units;
        const double row = stem - first;
        if (row < built) {
            table.rows[static_cast<std::size_t>(row)].leaves.push_back(leaf);
        } else {
            // Later stems get a list only when they hold a value, unlike the built rows; ascending
            // order keeps each stem's leaves in one list.
            if (stem != laterStem) table.laterLeaves.emplace_back();
            laterStem = stem;
            table.laterLeaves.back().push_back(leaf);
        }
    }
    return table;
}

} // namespace dispersion
