// The Kepler orbit's arithmetic, free of the display: the layout of the ellipse for an eccentricity,
// the orbit point about the empty focus by bisection, the step per tick, and the second law's sector
// index, boundary crossing and boundary points. The operations keep the order in which the view has
// always done them: the end of a lap depends on the last bits of the summed angle.
#pragma once

#include "runtime/core/Point.h"

#include <array>

namespace qzPhysicsSimE10205 {

inline constexpr double DEGTORAD = 0.0174533;
inline constexpr double RADTODEG = 57.2958;
inline constexpr int ConstA = 225;             // the semi-major axis a
inline constexpr double SUN_X = 270;           // the Sun's x in the view
inline constexpr double FillRadian = 0.314159; // the angle of one second-law sector
inline constexpr int SECTOR_COUNT = 20;

// (c cos r, c sin r), a cosine or sine below 1e-8 in size taken as 0.
rt::Point getABFromCRadian(double c, double radian);

struct OrbitLayout {
    double eccentricity{0};
    double perihelionX{0};
    double emptyX{0};  // the empty focus F
    double centerX{0}; // the centre C
    double orbitWidth{0};
    double orbitHeight{0};
    double rightSpace{0}; // a(1 - e), the least distance from F to the orbit
    double aSquare{0};
    double bSquare{0};
};

// The ellipse for 0 <= e < 1 with the Sun at x 270.
OrbitLayout layoutFor(double e);

// x^2 / a^2 + y^2 / b^2: 1 on the ellipse, below 1 inside.
double pointInOrbit(const OrbitLayout& orbit, double x, double y);

struct OrbitPoint {
    rt::Point offset;   // from F, x mirrored: the point is (F.x - x, F.y + y)
    double distance{0}; // the distance from F along the ray
    int passes{0};      // of the bisection
};

// The orbit point at angle radian about F, within a quarter point along the ray.
OrbitPoint culCrossPosFromEmpty(const OrbitLayout& orbit, double radian);

// Degrees added per 30 ms tick: 16/15 (1 + e).
double angelVelFor(double e);

// The angle after one tick, in [0, 360).
double nextDegree(double nowDegree, double angelVel);

// The sector the planet is in: 0 on the first tick from the reset position (lastRadian 0), else the
// whole number of sector angles in radian, modulo 20.
int sectorIndex(double radian, double lastRadian);

// Whether the planet crossed a sector boundary since lastRadian.
bool crossedBoundary(double radian, double lastRadian);

// The sector boundary points B0..B19: on the ray from the Sun through the orbit point at i sector
// angles about F, 1.2 times that point's distance from the Sun, so outside the orbit.
std::array<rt::Point, SECTOR_COUNT> boundaryPoints(const OrbitLayout& orbit, double sunY);

// The focal distance a(1 - e^2) / (1 + e cos t) for t = degrees x DEGTORAD, a cosine below 1e-8 in
// size taken as 0.
double getR1ByAngel(double e, double degrees);

} // namespace qzPhysicsSimE10205
