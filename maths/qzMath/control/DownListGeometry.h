// Where a drop-down list puts its rows: each row 26 points high, the list 26 points below the face,
// the outline around all rows as wide as the first.
#pragma once

#include "runtime/core/Rectangle.h"

#include <cstddef>

namespace qzMath::control {

inline constexpr double kItemHeight = 26;

constexpr double listOffsetY() { return kItemHeight; }
constexpr double rowY(std::size_t index) { return kItemHeight * static_cast<double>(index); }
constexpr rt::Rectangle outlineRect(double firstRowWidth, std::size_t rows) {
    return rt::Rectangle{0, 0, firstRowWidth, rowY(rows)};
}

} // namespace qzMath::control
