// The Kepler orbit's arithmetic; see Orbit.h.
#include "physics/qzPhysicsSimE10205/model/Orbit.h"

#include <cmath>

namespace qzPhysicsSimE10205 {

namespace {

// Turns an eccentricity into an ellipse and finds points on it by halving an interval along a ray
// from the empty focus. The layout comes first, since the search and the sector boundaries read
// it. The sector tests compare the angle with the one of the previous tick.
double zeroTiny(double v) { return std::abs(v) < 1e-8 ? 0 : v; }

} // namespace

rt::Point getABFromCRadian(double c, double radian) {
    return {c * zeroTiny(std::cos(radian)), c * zeroTiny(std::sin(radian))};
}

OrbitLayout layoutFor(double e) {
    const double a = ConstA;
    // For e = 0.4: perihelion x 135, F at 450, centre at 360, width 450, height 2 sqrt(225^2 -
    // 90^2), about 412.4.
    OrbitLayout o;
    o.eccentricity = e;
    o.perihelionX = SUN_X - a * (1 - e);
    o.emptyX = SUN_X + 2 * a * e;
    o.centerX = SUN_X + (o.emptyX - SUN_X) / 2;
    o.orbitWidth = 2 * (o.centerX - o.perihelionX);
    o.rightSpace = o.perihelionX + o.orbitWidth - o.emptyX;
    const double halfWidth = o.orbitWidth / 2, focal = o.centerX - SUN_X;
    o.orbitHeight = 2 * std::sqrt(halfWidth * halfWidth - focal * focal);
    o.aSquare = halfWidth * halfWidth;
    o.bSquare = (o.orbitHeight / 2) * (o.orbitHeight / 2);
    return o;
}

double pointInOrbit(const OrbitLayout& orbit, double x, double y) {
    return x * x / orbit.aSquare + y * y / orbit.bSquare;
}

OrbitPoint culCrossPosFromEmpty(const OrbitLayout& orbit, double radian) {
    // The distance from F lies between a(1 - e) and a(1 + e): 135 to 315 for e = 0.4, at most ten
    // passes.
    double lo = orbit.rightSpace;
    double hi = orbit.orbitWidth - lo;
    double m = lo + (hi - lo) / 2;
    OrbitPoint answer;
    while (true) {
        ++answer.passes;
        answer.offset = getABFromCRadian(m, radian);
        answer.distance = m;
        const double q =
            pointInOrbit(orbit, answer.offset.x - (orbit.emptyX - orbit.centerX), answer.offset.y);
        // Tested before the halving because answer holds this pass's m, the midpoint of an
        // interval under 0.5.
        const bool narrow = hi - lo < 0.5;
        if (q < 1)
            lo = m;
        else if (q > 1)
            hi = m;
        else
            return answer;
        m = lo + (hi - lo) / 2;
        if (narrow) return answer;
    }
}

double angelVelFor(double e) {
    const int a = ConstA;
    return (3600 / std::sqrt(a)) * ((1.0 / a) * (1 + e));
}

double nextDegree(double nowDegree, double angelVel) { return std::fmod(nowDegree + angelVel, 360); }

int sectorIndex(double radian, double lastRadian) {
    if (lastRadian == 0) return 0;
    // Twenty sector angles make 6.28318, just under 360 x DEGTORAD = 6.283188, so the last sliver
    // of a lap gives 20, which the modulo turns into 0.
    return static_cast<int>(std::floor(radian / FillRadian)) % SECTOR_COUNT;
}

bool crossedBoundary(double radian, double lastRadian) {
    // The remainder drops when a boundary is passed, also at the end of a lap; this needs a step
    // shorter than one sector.
    return std::fmod(radian, FillRadian) < std::fmod(lastRadian, FillRadian);
}

std::array<rt::Point, SECTOR_COUNT> boundaryPoints(const OrbitLayout& orbit, double sunY) {
    std::array<rt::Point, SECTOR_COUNT> points;
    const rt::Point sun{SUN_X, sunY};
    for (int i = 0; i < SECTOR_COUNT; ++i) {
        const OrbitPoint q = culCrossPosFromEmpty(orbit, i * FillRadian);
        const rt::Point onOrbit{orbit.emptyX - q.offset.x, sunY + q.offset.y};
        // The distances from the two foci to a point of the ellipse add up to its width.
        const double fromSun = orbit.orbitWidth - q.distance;
        const rt::Point ray = onOrbit - sun;
        points[i] = sun + ray * (1.2 * fromSun / ray.length());
    }
    return points;
}

double getR1ByAngel(double e, double degrees) {
    const double a = ConstA;
    return a * (1 - e * e) / (1 + e * zeroTiny(std::cos(degrees * DEGTORAD)));
}

} // namespace qzPhysicsSimE10205
