// The data view's worksheet; see Worksheet.h.
#include "maths/dispersion/model/Worksheet.h"

#include "maths/dispersion/model/FieldRules.h"

#include <algorithm>
#include <cmath>

namespace dispersion {

// Keeps columns of digit texts with selection flags and turns them into statistics snapshots on
// request. Selection changes go through setSelected, which keeps focus_ in step, so after a group
// selection the focus is on the last cell accepted. Sorting and snapshots parse the texts with
// digitsValue, and the free functions at the end turn scroll offsets and pointer positions into
// whole rows and columns.
std::optional<std::string> committedCellText(std::string_view text) {
    if (text.empty()) return std::string();
    // The limit counts characters, leading zeros included, so sixteen zeros are refused.
    if (text.size() > kCellDigits) return std::nullopt;
    const double value = digitsValue(text);
    if (std::isnan(value)) return std::nullopt;
    return shownNumber(value);
}

// Deselecting a cell that does not hold the focus leaves the focus where it is.
void Worksheet::setSelected(CellAt at, bool selected) {
    cells_[at.column][at.row].selected = selected;
    if (selected)
        focus_ = at;
    else if (focus_ == at)
        focus_.reset();
}

// Only the selection travels; the texts stay in their cells.
void Worksheet::move(Move direction) {
    const bool up = direction == Move::Up;
    for (std::size_t i = 0; i < kRows; ++i) {
        // Rows are visited starting from the end they move toward. In the opposite order a cell
        // just moved would be met again and carried on to the end row.
        const std::size_t row = up ? i : kRows - 1 - i;
        if (row == (up ? 0 : kRows - 1)) continue;
        const std::size_t to = up ? row - 1 : row + 1;
        for (std::size_t column = 0; column < kColumns; ++column) {
            if (!isSelected({column, row})) continue;
            setSelected({column, row}, false);
            setSelected({column, to}, true);
        }
    }
    // A cell that stayed in the end row keeps the focus when nothing moved after it.
    if (!focus_)
        for (std::size_t column = kColumns; column-- > 0;)
            if (isSelected({column, up ? 0 : kRows - 1})) {
                focus_ = CellAt{column, up ? 0 : kRows - 1};
                break;
            }
}

void Worksheet::selectOnly(CellAt target) {
    selectWhere([&](CellAt at) { return at == target; });
}

void Worksheet::selectWhere(const std::function<bool(CellAt)>& accepts) {
    focus_.reset();
    for (std::size_t column = 0; column < kColumns; ++column)
        for (std::size_t row = 0; row < kRows; ++row)
            setSelected({column, row}, accepts({column, row}));
}

void Worksheet::sort() {
    for (auto& column : cells_) {
        const bool anySelected =
            std::any_of(column.begin(), column.end(), [](const Cell& c) { return c.selected; });
        std::vector<double> values;
        for (const Cell& c : column)
            if (!c.text.empty()) values.push_back(digitsValue(c.text));
        // One selected cell is enough to sort its whole column by number, and gaps close: "10",
        // empty, "9" becomes "9", "10", empty.
        if (!anySelected || values.empty()) continue;
        std::sort(values.begin(), values.end());
        for (std::size_t row = 0; row < kRows; ++row)
            column[row].text = row < values.size() ? shownNumber(values[row]) : std::string();
    }
}

void Worksheet::gen(int sets, int count, int low, int high, const std::function<int(int, int)>& draw) {
    // Clearing first matters because the loops below fill only part of the sheet; older texts
    // beyond count would otherwise remain.
    clear();
    const auto columns = static_cast<std::size_t>(std::clamp(sets, 0, static_cast<int>(kColumns)));
    const auto rows = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(kRows)));
    for (std::size_t column = 0; column < columns; ++column)
        for (std::size_t row = 0; row < rows; ++row)
            cells_[column][row].text = std::to_string(draw(low, high));
}

void Worksheet::clear() {
    for (auto& column : cells_)
        for (Cell& c : column)
            c = Cell{};
    focus_.reset();
}

DataRequest Worksheet::getData(bool selectedOnly) const {
    static constexpr const char* names[kColumns] = {"A", "B", "C"};
    DataSet data;
    for (std::size_t column = 0; column < kColumns; ++column) {
        std::vector<double> values;
        for (const Cell& c : cells_[column])
            if (!c.text.empty() && (!selectedOnly || c.selected)) values.push_back(digitsValue(c.text));
        if (values.empty()) continue;
        // One short column rejects the whole request even when the others hold enough values. An
        // empty column is merely left out, so a sheet without values gives an empty DataSet with
        // tooShort false.
        if (values.size() < 4) return {std::nullopt, true};
        // calc must run before the move: it sorts values in place, so dataList receives them
        // ascending, and after the move the vector would be empty.
        data.statList.push_back(calc(values));
        data.dataList.push_back(std::move(values));
        data.names.emplace_back(names[column]);
    }
    return {std::move(data), false};
}

double lowestOffset(double windowHeight) {
    // A window 540 high shows 20 whole rows, so the lowest offset is -(100 - 20) * 27 = -2160. A
    // window with room for all rows gives 0.
    const double shown = std::floor(std::max(0.0, windowHeight) / kRowHeight);
    return -std::max(0.0, static_cast<double>(kRows) - shown) * kRowHeight;
}

double scrolledOffset(double y, double windowHeight) {
    if (std::isnan(y) || y > 0) return 0;
    const double lowest = lowestOffset(windowHeight);
    if (y < lowest) return lowest;
    // A half rounds toward row 1, that is up to the larger (less negative) offset.
    return std::floor(y / kRowHeight + 0.5) * kRowHeight;
}

std::size_t wheelColumn(double x, double containerWidth) {
    // The negated comparison also sends a not-a-number width to column 0.
    if (!(containerWidth > 0) || x < containerWidth / 3) return 0;
    return x < containerWidth * 2 / 3 ? 1 : 2;
}

} // namespace dispersion
