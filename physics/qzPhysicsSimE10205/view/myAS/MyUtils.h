// The module's geometry and drawing helpers: a point from a distance and an angle, dashed lines and
// arrow heads on a vector surface, and small display-object helpers.
#pragma once

#include "physics/qzPhysicsSimE10205/model/Orbit.h"
#include "runtime/core/Point.h"
#include "runtime/core/Result.h"
#include "runtime/display/Graphics.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace qzPhysicsSimE10205 {

class MyUtils {
public:
    static constexpr double DEGTORAD = qzPhysicsSimE10205::DEGTORAD;
    static constexpr double RADTODEG = qzPhysicsSimE10205::RADTODEG;

    static rt::Point getABFromCRadian(double c, double radian) {
        return qzPhysicsSimE10205::getABFromCRadian(c, radian);
    }
    static rt::Point getABFromCDegree(double c, double degrees) {
        return getABFromCRadian(c, degrees * DEGTORAD);
    }
    // The angle of p seen from q.
    static double getRadianFromAB(rt::Point p, rt::Point q) { return std::atan2(p.y - q.y, p.x - q.x); }

    // Dashes of dash points with gaps of gap from `from` to `to` in the surface's current line
    // style; the last dash is cut to end at `to`.
    static void drawDashLine(rt::Graphics& g, rt::Point from, rt::Point to, double dash = 10, double gap = 5);
    // A filled arrow head at apex pointing away from centre: 15 long, its base 10 wide.
    static void drawPointTriangle(rt::Graphics& g, rt::Point apex, rt::Point centre = {0, 0},
                                  std::uint32_t colour = 0xFFFFFF);

    static std::optional<rt::Point> getDOPoint(const rt::DisplayObject* object);
    static void setDOAtPoint(rt::DisplayObject* object, rt::Point p);
    // Both scales, sy defaulting to sx; fails when neither is a number.
    static rt::Result<void> scaleDO(rt::DisplayObject& object, double sx,
                                    double sy = std::numeric_limits<double>::quiet_NaN());
    // Centres the object in the container (its parent by default; the stage's size stands for the
    // stage's). False when there is no container.
    static bool setDOPosToCenter(rt::DisplayObject& object,
                                 const rt::DisplayObjectContainer* container = nullptr);
};

} // namespace qzPhysicsSimE10205
