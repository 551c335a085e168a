// The building envelope's arithmetic: the factor of each choice, the heat bar's width and the
// house's frame. Plain functions, shared by both editions.
#pragma once

#include <array>
#include <optional>

namespace qzPhysicsBookE3Sim3_3 {

// The two tabs; 0 stands for "no tab chosen yet".
inline constexpr unsigned WALL_TAG_TYPE = 1;
inline constexpr unsigned WIN_TAG_TYPE = 2;

// Factors by the position of the chosen entry in its list, or by the device (0 without, 1 with).
inline constexpr std::array<double, 4> M_SCORE_ARRAY{1, 0.2, 0.8, 0.6};
inline constexpr std::array<double, 3> T_SCORE_ARRAY{1, 0.9, 0.82};
inline constexpr std::array<double, 4> G_SCORE_ARRAY{1, 0.65, 0.27, 0.85};
inline constexpr std::array<double, 2> D_SCORE_ARRAY{1, 0.75};

// The bar's full length, for brick, single-glazed, clear glass and no device.
inline constexpr double FULL_BAR = 400;

// 400 x wall x structure x glass x device factors, multiplied in that order and rounded with halves
// upward. A list without a choice (-1) or with a position outside its table gives 0.
unsigned barWidth(int wallPosition, int structurePosition, int glassPosition, bool device);

// The house's frame: the glass entry's data (1 to 4), plus 4 with the device. None while the glass
// list has no choice, or for data outside 1 to 4: the house then stays on its frame.
std::optional<int> houseFrame(std::optional<int> glassData, bool device);

// The frame of winLineMC for a tab: 1 for walls, 2 for windows.
int winLineFrame(unsigned tagType);
// Whether the wall picture shows line1 (walls tab) rather than line2.
bool showsLine1(unsigned tagType);

} // namespace qzPhysicsBookE3Sim3_3
