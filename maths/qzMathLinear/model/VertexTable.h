// The side menu's vertex list: P at each vertex, the six rows the table shows, and the sorts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qzMathLinear {

struct VertexEntry {
    double x{0};
    double y{0};
    double p{0};
};

inline constexpr std::size_t kTableRows = 6;

// One shown row: the texts of x, y and P.
using TableRow = std::array<std::string, 3>;

// P = a*x + b*y at every entry.
void recomputeP(std::vector<VertexEntry>& entries, double a, double b);
// The six rows: the first six entries through formatNum while the objective is ticked, else (and
// past the list's end) empty texts.
std::array<TableRow, kTableRows> tableRows(const std::vector<VertexEntry>& entries, bool objectiveTicked);

enum class SortKey { X, Y, P };
// The whole list by that key, ascending or descending, comparing numbers.
void sortEntries(std::vector<VertexEntry>& entries, SortKey key, bool ascending);

} // namespace qzMathLinear
