// The arithmetic of a track runner: its angular rate, where the moving part stands on its ellipse,
// and when a step of the planet extends its trail. Plain values and functions, shared by both
// editions and by every runner.
#pragma once

namespace qzPhysicsSimE10203 {

// Milliseconds of model time in one year unit, and days in one year unit.
inline constexpr double TIME_PER_YEAR = 5000;
inline constexpr double DAY_PER_YEAR = 365;

// How a runner's period is given.
enum class TimeType { Year, Day };

// A deferent runner carries a self runner and draws a trail; a self runner carries a body.
enum class RunType { Deferent, Self };

// A step of the planet longer than this (in points) extends its trail.
inline constexpr double TRAIL_MIN_STEP = 0.1;

struct OrbitPoint {
    double x{0};
    double y{0};
};

// The rate in radians per millisecond of model time for one revolution in timePerRound units.
double anglePerFixTime(TimeType type, double timePerRound);

// Half of a track's side as built, rounded down (a side of 201 gives 100).
int trackHalf(double side);

// The point at the parameter angle on the ellipse of the two halves, the long axis horizontal
// whatever the track's proportions, in coordinates whose y axis points down.
OrbitPoint ellipsePoint(int trackA, int trackB, double angle);

// The parameter angle at the model clock t: it falls as the clock rises, so the runner turns
// counterclockwise on the screen.
constexpr double runAngle(double initAngle, double t, double anglePerFixTime) {
    return initAngle - t * anglePerFixTime;
}

// Whether the planet's step from the previous tick's position to p draws a segment.
bool stepDrawsTrail(OrbitPoint previous, OrbitPoint p);

} // namespace qzPhysicsSimE10203
