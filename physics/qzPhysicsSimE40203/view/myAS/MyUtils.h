// The drawing routine of the wave arrows.
#pragma once

#include "runtime/core/Point.h"
#include "runtime/display/Graphics.h"

#include <cstdint>

namespace qzPhysicsSimE40203 {

class MyUtils {
public:
    // Fills an arrow head on the surface: apex at the vertex, base perpendicular to the line from
    // the centre, triangleHeight short of the vertex. Neither clears the surface nor sets its line.
    static void drawPointTriangle(rt::Graphics& targetGrapics, rt::Point vertex, rt::Point centerPos = {0, 0},
                                  std::uint32_t fillColor = 0xFFFFFF, int triangleHeight = 15,
                                  double bottomLineLen = 10);
};

} // namespace qzPhysicsSimE40203
