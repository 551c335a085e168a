// A ball's jiggle about its fixed point: the target point of a hop from two uniform numbers, the
// hop's duration, and the reach of the target points for an amplitude. Plain functions over an
// injectable uniform source, shared by both editions.
#pragma once

#include "runtime/core/Point.h"

#include <functional>

namespace qzPhysicsBook5Sim2_2 {

// Numbers uniform in [0, 1), drawn one at a time.
using UniformSource = std::function<double()>;
// A source of its own, seeded from the machine.
UniformSource machineUniformSource();

inline constexpr double DIAMETER = 51;
inline constexpr double MIN_MOVE_RANGE = 0.05 * DIAMETER; // 2.55
inline constexpr double MAX_MOVE_RANGE = 0.08 * DIAMETER; // 4.08

// The speed (points per second) and the factor on the reach that every ball of one document
// reads. The document owns it, so two documents never move each other's balls.
struct JiggleSettings {
    double speed{0};
    double amplitude{1};
    UniformSource uniform;
};

struct Reach {
    double least;
    double greatest;
};

constexpr Reach reachFor(double amplitude) {
    return {MIN_MOVE_RANGE * amplitude, MAX_MOVE_RANGE * amplitude};
}

// The target point for u1 (the direction, 2 pi u1) and u2 (the distance within the reach).
rt::Point targetPoint(rt::Point fix, double u1, double u2, double amplitude);
// Draws u1, then u2, from the source.
rt::Point drawTargetPoint(rt::Point fix, double amplitude, const UniformSource& uniform);

// A hop lasts at least this long, so that a hop of no length (a ball already on its target point)
// completes on a later tick instead of starting the next hop inside this one, without end.
inline constexpr double MIN_HOP_SECONDS = 0.001;

// Seconds for a hop from one point to another at that speed (a speed that is not positive gives
// the shortest hop).
double hopSeconds(rt::Point from, rt::Point to, double speed);

} // namespace qzPhysicsBook5Sim2_2
