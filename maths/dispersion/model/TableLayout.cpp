// The statistics table's geometry; see TableLayout.h.
#include "maths/dispersion/model/TableLayout.h"

namespace dispersion {

// Sizes the table's frame for the number of sets and places its cells. With originY 100,
// originHeight 90 and two sets, the height becomes 65 and y 125, so the bottom edge stays at 190.
TableFrame tableFrame(double originY, double originHeight, std::size_t sets) {
    const double fewer = static_cast<double>(kTableRows) - static_cast<double>(sets);
    const double height = originHeight - fewer * kTableRowHeight;
    return {originY + originHeight - height, height};
}

double tableCellX(std::size_t j) { return kTableFirstX + kTableCell * static_cast<double>(j); }
double tableRowY(std::size_t k) { return kTableRowHeight * static_cast<double>(k); }
std::string tableCellSymbol(std::size_t k) { return k == 1 ? "lib_stat_item2" : "lib_stat_item1"; }

} // namespace dispersion
