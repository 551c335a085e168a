// The equal-loudness chart's rules; see Loudness.h.
#include "Loudness.h"

#include <cmath>

namespace qzPhysicsBookE4Sim2_2 {

// At y = 455 this is 197.5 / 395 x 100 = 50. There is no upper limit: y = 218 gives 110.
unsigned valueOf(double y) {
    const double v = std::floor((DRAG_MAX_Y - y) / (DRAG_MAX_Y - DRAG_MIN_Y) * 100 + 0.5);
    // Written as a negation so that NaN also gives 0; converting a negative or NaN double to
    // unsigned is undefined.
    if (!(v > 0)) return 0;
    return static_cast<unsigned>(v);
}

// An empty list passes.
bool plotReady(const std::vector<BoxLook>& boxes) {
    for (const BoxLook& box : boxes)
        if (box.shown && box.empty) return false;
    return true;
}

ScreenLook lookOf(Screen screen) {
    switch (screen) {
    case Screen::Start:
        return {true, true, false, 1, false, false, true};
    case Screen::Matching:
        return {false, true, false, 2, true, true, false};
    case Screen::Plotted:
        return {false, false, true, 3, false, true, false};
    }
    return {true, true, false, 1, false, false, true};
}

} // namespace qzPhysicsBookE4Sim2_2
