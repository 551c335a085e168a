// The drawing routine; see MyUtils.h.
#include "MyUtils.h"

#include "ArrowMath.h"

namespace qzPhysicsSimE40203 {

// Fills the closed path through the three corners from arrow::triangleCorners, going back to the
// first before the fill ends. SmartLine::redraw calls it after drawing the shaft on the same
// surface, so the head is painted over the shaft.
void MyUtils::drawPointTriangle(rt::Graphics& targetGrapics, rt::Point vertex, rt::Point centerPos,
                                std::uint32_t fillColor, int triangleHeight, double bottomLineLen) {
    const auto corners = arrow::triangleCorners(vertex, centerPos, triangleHeight, bottomLineLen);
    targetGrapics.beginFill(fillColor);
    targetGrapics.moveTo(corners[0].x, corners[0].y);
    targetGrapics.lineTo(corners[1].x, corners[1].y);
    targetGrapics.lineTo(corners[2].x, corners[2].y);
    targetGrapics.lineTo(corners[0].x, corners[0].y);
    targetGrapics.endFill();
}

} // namespace qzPhysicsSimE40203
