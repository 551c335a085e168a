// The data view's worksheet without a display: three columns of 100 cells, each a text of digits
// and a selection flag, with the moves, sort, random fill and snapshot the view delegates to.
#pragma once

#include "maths/dispersion/model/DataSet.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dispersion {

constexpr std::size_t kColumns = 3;
constexpr std::size_t kRows = 100;
constexpr double kRowHeight = 27;
constexpr double kColumnStep = 296;     // x of column k is 296 k
constexpr double kCellX = 28;           // cells right of the row-number strip
constexpr std::size_t kCellDigits = 15; // past 15 digits a number no longer reads back exactly

struct CellAt {
    std::size_t column = 0, row = 0; // both from 0
    bool operator==(const CellAt&) const = default;
};

enum class Move { Up, Down };

// What a request for the data gives: a snapshot, or none when a column holds 1 to 3 values (the
// view then opens the dialog that asks for at least 4).
struct DataRequest {
    std::optional<DataSet> data;
    bool tooShort = false;
};

// The committed text of a cell: empty stays empty, digits read and written in shortest form
// ("007" is "7"). Anything else, or more than kCellDigits digits, gives nothing.
std::optional<std::string> committedCellText(std::string_view text);

class Worksheet {
public:
    const std::string& text(CellAt at) const { return cells_[at.column][at.row].text; }
    void setText(CellAt at, std::string text) { cells_[at.column][at.row].text = std::move(text); }
    bool isSelected(CellAt at) const { return cells_[at.column][at.row].selected; }
    void setSelected(CellAt at, bool selected);
    // The cell selected last, which holds the keyboard focus.
    std::optional<CellAt> focus() const { return focus_; }

    // Every selected cell one row up (down); a selected cell in the first (last) row stays.
    void move(Move direction);
    // Only the target selected.
    void selectOnly(CellAt target);
    // Selects exactly the cells the test accepts, column A before B before C, rows top down.
    void selectWhere(const std::function<bool(CellAt)>& accepts);
    // Each column with a selected and a non-empty cell: its values ascending from row 1, the rest
    // empty. Selections stay.
    void sort();
    // Every cell emptied and deselected, then rows 1 to count of the first sets columns filled with
    // whole numbers drawn between low and high by the draw (given low and high).
    void gen(int sets, int count, int low, int high, const std::function<int(int, int)>& draw);
    void clear();
    // The values of the non-empty (and with selectedOnly selected) cells of A, B and C.
    DataRequest getData(bool selectedOnly) const;

private:
    struct Cell {
        std::string text;
        bool selected = false;
    };
    std::array<std::array<Cell, kRows>, kColumns> cells_{};
    std::optional<CellAt> focus_;
};

// Scrolling: an offset held within [lowestOffset, 0] and on whole rows, a half toward row 1.
double lowestOffset(double windowHeight);
double scrolledOffset(double y, double windowHeight);
// The column the wheel turns: the container's width in thirds, A, B, C.
std::size_t wheelColumn(double x, double containerWidth);

} // namespace dispersion
