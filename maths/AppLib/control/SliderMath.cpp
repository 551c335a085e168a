// The slider's arithmetic; see SliderMath.h.
#include "maths/AppLib/control/SliderMath.h"

#include <algorithm>

namespace AppLib::control {

double clampToTrack(double position, double length) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // negative length gives 0.
    return std::clamp(position, 0.0, std::max(length, 0.0));
}

unsigned sliderValueAt(double position, double length, bool vertical) {
    if (!(length > 0)) return 0;
    const double p = clampToTrack(position, length);
    // On a vertical length of 200, position 50 gives 75.
    const double share = (vertical ? length - p : p) / length * 100;
    return static_cast<unsigned>(std::clamp(share, 0.0, 100.0));
}

// The reverse mapping: 25 on a length of 200 gives 50, or 150 when vertical.
double knobPositionFor(unsigned value, double length, bool vertical) {
    const double along = length * std::min(value, 100u) / 100;
    return vertical ? length - along : along;
}

} // namespace AppLib::control
