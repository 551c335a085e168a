// The vertex list; see VertexTable.h.
#include "maths/qzMathLinear/model/VertexTable.h"

#include "maths/qzMathLinear/model/NumberRules.h"

#include <algorithm>

namespace qzMathLinear {

void recomputeP(std::vector<VertexEntry>& entries, double a, double b) {
    for (VertexEntry& entry : entries)
        entry.p = a * entry.x + b * entry.y;
}

std::array<TableRow, kTableRows> tableRows(const std::vector<VertexEntry>& entries, bool objectiveTicked) {
    // The rows start as empty strings, so the early return blanks the whole table.
    std::array<TableRow, kTableRows> rows{};
    if (!objectiveTicked) return rows;
    for (std::size_t i = 0; i < kTableRows && i < entries.size(); ++i)
        rows[i] = {formatNum(entries[i].x), formatNum(entries[i].y), formatNum(entries[i].p)};
    return rows;
}

void sortEntries(std::vector<VertexEntry>& entries, SortKey key, bool ascending) {
    const auto value = [key](const VertexEntry& e) {
        return key == SortKey::X ? e.x : key == SortKey::Y ? e.y : e.p;
    };
    // Equal values keep their present order in both directions, so sorting by x and then by P
    // leaves equal P in x order. Descending swaps the operands, because negating the ascending
    // test would call equal entries less than each other, which std::stable_sort does not allow.
    std::stable_sort(entries.begin(), entries.end(), [&](const VertexEntry& l, const VertexEntry& r) {
        return ascending ? value(l) < value(r) : value(r) < value(l);
    });
}

} // namespace qzMathLinear
