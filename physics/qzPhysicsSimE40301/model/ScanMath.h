// The arithmetic of the CT scan: the scan angle of a ring rotation, the ring's rotation towards the
// pointer, a column's opacity from its counted pixels, and the numbers of scans of a series.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qzPhysicsSimE40301 {

// The two colours that a scan counts, as 32-bit ARGB; any other pixel counts nothing.
constexpr uint32_t COUNTED_BLACK = 0xFF000000;
constexpr uint32_t COUNTED_GREY = 0xFFB2B2B2;
// The strips' colour without its alpha.
constexpr uint32_t STRIP_RGB = 0x666666;
// The scale at which a scan draws the part about its origin.
constexpr double SCAN_SCALE = 1.74;

// A rotation in degrees brought into 0..359 and rounded down: floor((r + 360) mod 360).
int scanAngle(double rotation);

// The ring's rotation that points it from the part's position to a pointer dx, dy away (screen axes,
// y down): 180 - atan2(dx, dy) in degrees; 0 above, 90 to the right, 180 below, 270 to the left.
double ringRotationToward(double dx, double dy);

// A column's opacity (0..22) from its b black and g grey pixels on a square of side A; the part's
// frame label "bone" gives the thinner base of 0.94 instead of 0.91.
int columnAlpha(int black, int grey, double sideA, std::string_view label);

// The transparency of that column before it is cut to a whole opacity, at most 1.
double columnTransparency(int black, int grey, double sideA, std::string_view label);

// The nine numbers of scans of an automatic series, and the most scans of manual mode.
inline constexpr std::array<int, 9> SCAN_NUM_ARRAY{2, 4, 6, 8, 10, 12, 15, 18, 20};
constexpr int MAX_SCAN_COUNT = 20;

} // namespace qzPhysicsSimE40301
