// The sling's rules without a display: where the pouch may be drawn, the velocity a release gives,
// and one frame tick of the flight. Positions are in the sling's space; y grows downward.
#pragma once

#include "runtime/core/Point.h"

namespace qzSling {

constexpr double GRAVITY = 0.6;
constexpr double FRICTION = 0.007;
constexpr double RUBBER_COEFFICIENT = 0.4;
constexpr int MAXIMUM_PULL = 100;
constexpr double POST_MARGIN = 20;
// The flip frames of curly_flip, and the pull that shows them.
constexpr int FLIGHT_RIGHT_FRAME = 2;
constexpr int FLIGHT_LEFT_FRAME = 3;
constexpr double FLIP_PULL = 20;
// The jump of the fly object at release: sideways from this pull on, upward always.
constexpr double JUMP = 70;
constexpr double SIDEWAYS_JUMP_PULL = 30;
// The play area widened by this much on every side; a flight beyond it is a miss.
constexpr double AREA_LEFT = 0, AREA_RIGHT = 800, AREA_TOP = 0, AREA_BOTTOM = 600, AREA_MARGIN = 100;

struct SlingGeometry {
    double leftPostX{0};
    double rightPostX{0};
    double restY{0}; // the left post's y: the rest line
    double holderWidth{0};

    rt::Point restPoint() const { return {leftPostX + (rightPostX - leftPostX) / 2, restY}; }
    bool aboveRestLine(double y) const { return y < restY; }
    // The pouch position for a pointer at or below the rest line: x kept half the pouch's width
    // plus 20 from each post, y at most MAXIMUM_PULL below the line.
    rt::Point clampPull(rt::Point pointer) const;
};

struct Flight {
    double forceX{0};
    double forceY{0};
    double friction{0};

    bool still() const { return forceX == 0 && forceY == 0; }
};

// The velocity for a pull (rest point minus pouch), with friction against its horizontal part.
Flight releaseFlight(rt::Point pull);
// curly_flip's frame for a horizontal pull, or 0 to keep the frame it shows.
int flipFrameFor(double pullX);
// The fly object's jump at release.
rt::Point releaseJump(double pullX);
// One tick: moves position by the velocity, then friction and gravity; horizontal motion that
// friction has used up stops instead of reversing.
void flightStep(Flight& flight, rt::Point& position);
bool outsidePlayArea(rt::Point position);

} // namespace qzSling
