// The parallax screen's arithmetic without a display: the near object's scale at a distance, the
// eye's offset on its track, the shift seen behind the object, the background's x and the eye's turn.
#pragma once

namespace qzPhysicsSimE10401 {

constexpr double MIN_SCALE = 0.48;
constexpr double MAX_SCALE = 1;
constexpr double MIN_ROTATE = -45;
constexpr double MAX_ROTATE = 45;
// The shift at which the background's left edge (9), respectively its right edge (-9), meets the
// viewing area's edge.
constexpr double MIN_X = 9;
constexpr double MAX_X = -9;

// 1 at distance 0, 0.48 at the slider's maximum.
double objectScale(double distance, double maxDistance);

// -4 at the track's left end (x = lineX), 0 in its middle, 4 at its right end.
double eyeOffset(double eyeX, double lineX, double lineWidth);

// The shift behind the object for an eye offset at a distance; within -9 to 9 for distances 0 to 8.
double shift(double offset, double distance);

// 0 at shift 9 (left edges meet), -(bgWidth - areaWidth) at shift -9 (right edges meet).
double backgroundX(double shift, double bgWidth, double areaWidth);

// The pointer's x held on the track.
double clampToTrack(double x, double lineX, double lineWidth);

// 45 degrees at the track's left end, 0 in its middle, -45 at its right end.
double eyeRotation(double eyeX, double lineX, double lineWidth);

} // namespace qzPhysicsSimE10401
