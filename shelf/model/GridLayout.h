// The shelf grid: which entries the two filters let through and where each shown button stands.
#pragma once

#include "shelf/model/CatalogueItem.h"

#include "runtime/core/Point.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace shelf {

// True when `list`, split at every comma, has an item equal to `value` (exact text, spaces kept).
bool checkflag(std::string_view list, std::string_view value);

// The filter rule of the grid: f1 is a "cls1" label, f2 a "cls2" label, the empty text no filter.
bool passesFilter(const CatalogueEntry& entry, std::string_view f1, std::string_view f2);

// Position of the k-th shown button: columns of three cells, filled top-down, on a 150-point pitch.
inline constexpr double kGridPitch = 150;
rt::Point gridCellPosition(int k);

// Whether the cell at `cellX` (in the grid's own space) is in the view scrolled to `scroll` of a
// pane `viewportWidth` wide, or within one view's width of it on either side: the cells whose
// thumbnails the grid keeps.
bool cellNearView(double cellX, double scroll, double viewportWidth);

struct GridCell {
    int idx{0}; // catalogue position of the button
    rt::Point position;
};

// `ShowGameList(f1, f2)`: the shown buttons in catalogue order with their positions.
std::vector<GridCell> layoutGrid(std::span<const CatalogueItem> items, std::string_view f1,
                                 std::string_view f2);

// The selection after a layout: a selection already made stays (filtering never changes it, also when
// it is filtered away); without one, the first shown button. None when nothing is shown.
std::optional<int> selectionAfterLayout(std::optional<int> current, std::span<const GridCell> cells);

} // namespace shelf
