// The choice state of one filter box: its rows, the chosen row and the open list's geometry.
#pragma once

#include "shelf/model/FilterLabels.h"

#include <optional>
#include <vector>

namespace shelf {

class FilterBoxState {
public:
    static constexpr double rowHeight = 64;

    void addItem(FilterRow row) { m_itemlist.push_back(std::move(row)); }
    const std::vector<FilterRow>& itemlist() const { return m_itemlist; }
    int selectedIndex() const { return m_selectedIndex; }
    // The top row's label and data; none before the first row.
    std::optional<FilterRow> selectedItem() const;
    // The filter value this box contributes: the top row's data, "" without rows.
    std::string filterValue() const;

    // `doselect`: true when row k differs from the chosen one and becomes chosen (the change
    // notification is due); false for the chosen row or a row that does not exist.
    bool choose(int k);

    // Height of the background while the list is open: 64 for a single row (its row then lies below it).
    double openListHeight() const;
    // y of row k while the list is open, below the top row.
    static double rowY(int k) { return rowHeight * (k + 1); }

private:
    std::vector<FilterRow> m_itemlist;
    int m_selectedIndex{0};
};

} // namespace shelf
