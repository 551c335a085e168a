// The drop-down list's arithmetic: the window's height, the list's scroll on a selection, and when
// a move over the list becomes a drag and within which bounds. No display objects involved.
#pragma once

#include "runtime/core/Rectangle.h"

#include <optional>

namespace qzPhysicsUI::combo {

// Nominal row height that the window and the selection scroll count in, whatever the row pitch.
constexpr double ROW_HEIGHT = 25;
// A vertical move of more than this many units from the press starts a drag.
constexpr unsigned CLICK_DY = 5;

// The window shows n rows and a half, so that the user sees more rows follow.
double windowHeight(unsigned displayItemNum);

// The list's top after selecting row k (from 0): moved up just enough that the row's bottom,
// counted at the nominal height, meets the window's bottom; unchanged when the row already ends
// inside the window, also when it lies above it.
double listTopAfterSelect(double listTop, int k, double windowTop, double windowHeight);

// The drag bounds once the pointer has moved dy from the press: none while the move is within
// CLICK_DY or the rows fit the window. The list then moves only vertically, between its first row's
// top at the window's top and its last row's bottom at the window's bottom.
std::optional<rt::Rectangle> dragBounds(double dy, double rowsHeight, double listX, double windowTop,
                                        double windowHeight);

} // namespace qzPhysicsUI::combo
