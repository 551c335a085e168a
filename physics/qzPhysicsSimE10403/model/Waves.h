// The arithmetic of the wave-front scene, free of any display: the source's speed setting, the
// placement of the two street strips, the emission counter and the test of a front leaving.
#pragma once

#include "runtime/core/Point.h"

#include <optional>
#include <vector>

namespace qzPhysicsSimE10403 {

// The far limit of the street scroll and of the fronts, in the scene's own coordinates.
constexpr double MAX_X = 1400;
// The height of the scene's window in its own coordinates: 480 screen points at 992 / 1400.
constexpr double SCENE_H = 480.0 * MAX_X / 992.0;
// Per-second figures and the ticks per second that divide them.
constexpr double GROW_PER_SECOND = 300;
constexpr double TRIGGER_SECONDS = 0.4;
constexpr double MAX_STREET_PER_SECOND = 250;
constexpr unsigned SPEED_MULTI = 20;
// A front's radius growth per tick, the ticks between two fronts and their spacing at rest.
constexpr double GROW_SPEED = GROW_PER_SECOND / SPEED_MULTI;
constexpr int TRIGGER_FRAME = static_cast<int>(TRIGGER_SECONDS * SPEED_MULTI + 0.5);
constexpr double NORMAL_D = GROW_SPEED * TRIGGER_FRAME;
constexpr double MAX_STREET_SPEED = MAX_STREET_PER_SECOND / SPEED_MULTI;
// A front's growth before a scene sets its own.
constexpr double INITIAL_GROW_SPEED = 5;
// The two strips overlap by this much, so the seam never shows.
constexpr double STRIP_OVERLAP = 8;
constexpr double STREET2_START = 3327.95;

// What a source speed of p (a fraction of full speed in [-1, 1], positive toward larger x) gives.
struct SpeedSetting {
    double speedPercent; // the spacing ahead as a fraction of the spacing at rest
    double drift;        // every front's centre, px per tick along x
    double streetSpeed;  // the street, px per tick along x
};

SpeedSetting speedSetting(double p);

struct StripPlacement {
    double street1;
    double street2;
};

// Where the strips go once street1 stands at x1 (already moved by streetSpeed); none when the
// street is still.
std::optional<StripPlacement> placeStrips(double streetSpeed, double x1, double width);

struct Emission {
    bool emit;
    int count;
};

// One tick of the emission counter: a front when count is a multiple of TRIGGER_FRAME.
Emission emissionStep(int count);

// A front left of the emission point has gone once its right edge passes MAX_X; any other once its
// left edge passes 0.
bool hasLeft(double centreX, double radius, double originX);

// An arc of a ring, from angle `from` to angle `to` (radians, from < to, at most 2 pi apart),
// measured from the x axis toward larger y.
struct Arc {
    double from;
    double to;
};

// The arcs of a ring that lie in the scene's window [0, MAX_X] x [0, SCENE_H] grown by margin on
// every side, in increasing angle; a ring wholly inside gives one arc of 2 pi, a ring wholly around
// the window or away from it none.
std::vector<Arc> arcsInWindow(rt::Point centre, double radius, double margin);

// What every front of one scene shares: the drift, the emission point and the growth.
struct WaveMedium {
    double moveSpeed{0};
    rt::Point origin{};
    double growSpeed{INITIAL_GROW_SPEED};
};

} // namespace qzPhysicsSimE10403
