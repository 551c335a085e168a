// The equal-loudness chart's numbers and rules, free of the display: the value of a height, the
// plot test, the hold that leads to the remove mode, and what each screen state shows.
#pragma once

#include <vector>

namespace qzPhysicsBookE4Sim2_2 {

constexpr unsigned POINT_TOTAL = 16;
constexpr unsigned RED_POINT_INDEX = 7;
// Heights of value 100 (the top of a common point's range) and of value 0 (every range's bottom).
constexpr double DRAG_MIN_Y = 257.5;
constexpr double DRAG_MAX_Y = 652.5;
// The height of 10 value units.
constexpr double P10_SIZE = (DRAG_MAX_Y - DRAG_MIN_Y) / 10;
// The reference point's range: values 30 down to 10.
constexpr double RED_MIN_Y = DRAG_MAX_Y - 3 * P10_SIZE;
constexpr double RED_MAX_Y = RED_MIN_Y + 2 * P10_SIZE;
// How long a common point is held still before the remove mode begins.
constexpr double HOLD_MS = 2000;
// A point's size; a freely dragged point stays half of it inside the design area, below a top strip.
constexpr double POINT_SIZE = 13.3;
constexpr double DESIGN_WIDTH = 1024;
constexpr double DESIGN_HEIGHT = 768;
constexpr double TOP_STRIP = 160;
constexpr double FREE_X = POINT_SIZE / 2;
constexpr double FREE_Y = TOP_STRIP + POINT_SIZE / 2;
constexpr double FREE_WIDTH = DESIGN_WIDTH - POINT_SIZE;
constexpr double FREE_HEIGHT = DESIGN_HEIGHT - TOP_STRIP - POINT_SIZE;

// (652.5 - y) / 395 x 100 brought to the nearest whole number, halves upward. A height below the
// chart's bottom gives 0: the value is unsigned.
unsigned valueOf(double y);

// The volume of a point's tone at a value: value / 100.
inline double volumeOf(unsigned value) { return value / 100.0; }

struct BoxLook {
    bool shown;
    bool empty;
};

// True when no box is both shown and empty: every point left on the chart has a value.
bool plotReady(const std::vector<BoxLook>& boxes);

// Whether a move of the pressed point in sound mode starts the hold's count again: any move that
// changes its position, so only a point held still enters the remove mode.
inline bool restartsHold(double fromX, double fromY, double toX, double toY) {
    return fromX != toX || fromY != toY;
}

enum class Screen { Start, Matching, Plotted };

// What a screen state shows. The plot button's enabling is left out: the plot test enables it, and
// only the start disables it.
struct ScreenLook {
    bool checkAble;
    bool plotShown;
    bool clearShown;
    int instructionFrame;
    bool commonDraggable;
    bool commonPressable;
    bool referenceDraggable;
};

ScreenLook lookOf(Screen screen);

} // namespace qzPhysicsBookE4Sim2_2
