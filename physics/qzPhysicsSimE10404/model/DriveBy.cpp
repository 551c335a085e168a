// The drive-by model; see DriveBy.h.
#include "physics/qzPhysicsSimE10404/model/DriveBy.h"

#include <cmath>

namespace qzPhysicsSimE10404 {

// Pure functions of progress and speed: the distance, by Pythagoras, feeds both the radial speed
// and the volume, and the rate builds on the radial speed.
double distance(double p) {
    const double along = p - LISTENER_P;
    return std::sqrt(along * along + LISTENER_DISTANCE * LISTENER_DISTANCE);
}

double radialSpeed(double p, double s) { return s * std::fabs(p - LISTENER_P) / distance(p); }

// At p = 0 and s = 5, vr is 5 * 50 / 53.85 = 4.64 and the rate 34.64 / 30 = 1.155.
double rateAt(double p, double s) {
    const double vr = radialSpeed(p, s);
    return p < LISTENER_P ? (SOUND_SPEED + vr) / SOUND_SPEED : (SOUND_SPEED - vr) / SOUND_SPEED;
}

double volumeAt(double p) {
    const double d = distance(p);
    return LOUDNESS / (d * d);
}

double tickPeriodMs(double s) { return TICK_SCALE_MS / (s + SPEED_OFFSET); }

} // namespace qzPhysicsSimE10404
