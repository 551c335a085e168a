// Filter box choice rules.
#include "shelf/model/FilterBoxState.h"

#include "runtime/core/Debug.h"

#include <string>

namespace shelf {

// The index needs no range check: it starts at 0, choose() is its only writer, and rows are never
// removed.
std::optional<FilterRow> FilterBoxState::selectedItem() const {
    if (m_itemlist.empty()) return std::nullopt;
    return m_itemlist[static_cast<std::size_t>(m_selectedIndex)];
}

std::string FilterBoxState::filterValue() const {
    auto item = selectedItem();
    return item ? item->data : std::string();
}

bool FilterBoxState::choose(int k) {
    if (k < 0 || k >= static_cast<int>(m_itemlist.size())) {
        rt::debug("shelf: filter row " + std::to_string(k) + " does not exist");
        return false;
    }
    if (k == m_selectedIndex) return false;
    m_selectedIndex = k;
    return true;
}

// Three rows give 64 * 4 = 256: the top row plus three below, the last from y 192 to 256.
double FilterBoxState::openListHeight() const {
    std::size_t n = m_itemlist.size();
    return n > 1 ? rowHeight * static_cast<double>(n + 1) : rowHeight;
}

} // namespace shelf
