// The building envelope's arithmetic; see Envelope.h.
#include "Envelope.h"

#include <cmath>
#include <cstddef>

namespace qzPhysicsBookE3Sim3_3 {

namespace {

template <std::size_t N> std::optional<double> factor(const std::array<double, N>& table, int position) {
    // The sign is tested before the cast, since -1, a list without a choice, would turn into a
    // huge unsigned index.
    if (position < 0 || static_cast<std::size_t>(position) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

} // namespace

unsigned barWidth(int wallPosition, int structurePosition, int glassPosition, bool device) {
    auto m = factor(M_SCORE_ARRAY, wallPosition);
    auto t = factor(T_SCORE_ARRAY, structurePosition);
    auto g = factor(G_SCORE_ARRAY, glassPosition);
    if (!m || !t || !g) return 0;
    // Positions 1, 1 and 1 with the device give 400 * 0.2 * 0.9 * 0.65 * 0.75 = 35.1, so a width
    // of 35.
    double width = FULL_BAR * *m * *t * *g * D_SCORE_ARRAY[device ? 1 : 0];
    return static_cast<unsigned>(std::floor(width + 0.5));
}

std::optional<int> houseFrame(std::optional<int> glassData, bool device) {
    if (!glassData || *glassData < 1 || *glassData > static_cast<int>(G_SCORE_ARRAY.size()))
        return std::nullopt;
    // Frames 1 to 4 are the glass types without the device and 5 to 8 the same types with it: data
    // 3 gives 3 or 7.
    return *glassData + (device ? 4 : 0);
}

int winLineFrame(unsigned tagType) { return tagType == WIN_TAG_TYPE ? 2 : 1; }

bool showsLine1(unsigned tagType) { return tagType == WALL_TAG_TYPE; }

} // namespace qzPhysicsBookE3Sim3_3
