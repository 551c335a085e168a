// The statistics table's geometry: drawn for three rows, it loses a row's height at its top for
// each set fewer, so its bottom edge stays put.
#pragma once

#include <cstddef>
#include <string>

namespace dispersion {

constexpr double kTableRowHeight = 25;
constexpr double kTableCell = 70;   // width of a value column
constexpr double kTableFirstX = 32; // the value columns start right of the row title
constexpr std::size_t kTableRows = 3;

struct TableFrame {
    double y = 0, height = 0; // the clip's y and the background's height
};

// The frame for that many sets, from the clip's starting y and the background's starting height.
TableFrame tableFrame(double originY, double originHeight, std::size_t sets);
// The value cell of statistic j: its x; the row k: its y and the symbol of its cells.
double tableCellX(std::size_t j);
double tableRowY(std::size_t k);
std::string tableCellSymbol(std::size_t k);

} // namespace dispersion
