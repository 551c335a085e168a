// Grid filtering and placement.
#include "shelf/model/GridLayout.h"

namespace shelf {

bool checkflag(std::string_view list, std::string_view value) {
    for (;;) {
        std::size_t comma = list.find(',');
        // Without a comma left, `comma` is npos and substr takes the whole remainder, so the last
        // item is compared before the loop gives up. An empty list still counts as one empty item.
        if (list.substr(0, comma) == value) return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

bool passesFilter(const CatalogueEntry& entry, std::string_view f1, std::string_view f2) {
    return (f1.empty() || checkflag(entry.cls1, f1)) && (f2.empty() || checkflag(entry.cls2, f2));
}

// Integer division must come before the multiplication by the double pitch: k = 5 gives column 1,
// row 2, so (150, 300).
rt::Point gridCellPosition(int k) { return {(k / 3) * kGridPitch, (k % 3) * kGridPitch}; }

bool cellNearView(double cellX, double scroll, double viewportWidth) {
    // With a 600-point viewport at scroll 0, this holds for cellX above -750 and below 1200.
    return cellX + kGridPitch > scroll - viewportWidth && cellX < scroll + 2 * viewportWidth;
}

std::vector<GridCell> layoutGrid(std::span<const CatalogueItem> items, std::string_view f1,
                                 std::string_view f2) {
    std::vector<GridCell> cells;
    for (const CatalogueItem& item : items) {
        if (!passesFilter(item.ginfo, f1, f2)) continue;
        // k counts the cells kept so far, not catalogue positions, so filtered entries leave no
        // gaps.
        int k = static_cast<int>(cells.size());
        cells.push_back({item.ginfo.idx, gridCellPosition(k)});
    }
    return cells;
}

std::optional<int> selectionAfterLayout(std::optional<int> current, std::span<const GridCell> cells) {
    if (current) return current;
    if (cells.empty()) return std::nullopt;
    return cells.front().idx;
}

} // namespace shelf
