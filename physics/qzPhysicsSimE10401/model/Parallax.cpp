/*
 * Turns the eye's place on its track and the object's distance into a shift, and that shift into
 * the background's x. Nothing is stored; maxDistance and lineWidth are divisors and must not be 0.
 */
#include "physics/qzPhysicsSimE10401/model/Parallax.h"

#include <algorithm>

namespace qzPhysicsSimE10401 {

double objectScale(double distance, double maxDistance) {
    return distance / maxDistance * (MIN_SCALE - MAX_SCALE) + MAX_SCALE;
}

double eyeOffset(double eyeX, double lineX, double lineWidth) { return (eyeX - lineX) / lineWidth * 8 - 4; }

// Offset 4 gives 4 * 18 / 8 = 9 at distance 0, but 4 * 10 / 16 = 2.5 at distance 8.
double shift(double offset, double distance) { return offset * (18 - distance) / (8 + distance); }

double backgroundX(double shift, double bgWidth, double areaWidth) {
    return -(bgWidth - areaWidth) * (shift - MIN_X) / (MAX_X - MIN_X);
}

double clampToTrack(double x, double lineX, double lineWidth) {
    return std::clamp(x, lineX, lineX + lineWidth);
}

double eyeRotation(double eyeX, double lineX, double lineWidth) {
    return -((eyeX - lineX) / lineWidth * (MAX_ROTATE - MIN_ROTATE) + MIN_ROTATE);
}

} // namespace qzPhysicsSimE10401
