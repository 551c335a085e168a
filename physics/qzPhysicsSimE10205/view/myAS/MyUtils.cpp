// The module's geometry and drawing helpers; see MyUtils.h.
#include "physics/qzPhysicsSimE10205/view/myAS/MyUtils.h"

#include "runtime/core/DecimalText.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace qzPhysicsSimE10205 {

namespace {

// Draws dashed lines and arrow heads into a caller's Graphics, and places, scales and centres a
// caller's display objects, keeping no state between calls. Both drawing helpers step along a unit
// vector and draw nothing when their two points coincide. The constants here fix the arrow head's
// size.
constexpr double HEAD_LENGTH = 15;
constexpr double HEAD_WIDTH = 10;

std::string numberText(double v) { return std::isnan(v) ? "NaN" : rt::shortestDecimal(v); }

} // namespace

void MyUtils::drawDashLine(rt::Graphics& g, rt::Point from, rt::Point to, double dash, double gap) {
    const rt::Point d = to - from;
    double left = d.length();
    if (left <= 0) return;
    const rt::Point unit = d * (1 / left);
    rt::Point at = from;
    // A length of 32 with dash 10 and gap 5 gives dashes 0 to 10 and 15 to 25, then leaves 2 for
    // the short one below; a length of 12 leaves -3, a line that ends in a gap. dash + gap must be
    // positive, or left never shrinks.
    while (left > dash) {
        const rt::Point end = at + unit * dash;
        g.moveTo(at.x, at.y);
        g.lineTo(end.x, end.y);
        at = at + unit * (dash + gap);
        left -= dash + gap;
    }
    if (left > 0) {
        g.moveTo(at.x, at.y);
        g.lineTo(to.x, to.y);
    }
}

void MyUtils::drawPointTriangle(rt::Graphics& g, rt::Point apex, rt::Point centre, std::uint32_t colour) {
    const rt::Point d = apex - centre;
    const double len = d.length();
    if (len <= 0) return;
    const rt::Point unit = d * (1 / len);
    // For apex (100, 0) and centre (0, 0) the base is at (85, 0) and its corners at (85, 5) and
    // (85, -5).
    const rt::Point base = centre + unit * (len - HEAD_LENGTH);
    const rt::Point side = rt::Point{-unit.y, unit.x} * (HEAD_WIDTH / 2);
    const rt::Point b1 = base + side, b2 = base - side;
    g.beginFill(colour);
    g.moveTo(apex.x, apex.y);
    g.lineTo(b1.x, b1.y);
    g.lineTo(b2.x, b2.y);
    g.lineTo(apex.x, apex.y);
    g.endFill();
}

std::optional<rt::Point> MyUtils::getDOPoint(const rt::DisplayObject* object) {
    if (!object) return std::nullopt;
    return rt::Point{object->x(), object->y()};
}

void MyUtils::setDOAtPoint(rt::DisplayObject* object, rt::Point p) {
    if (!object) return;
    object->setX(p.x);
    object->setY(p.y);
}

rt::Result<void> MyUtils::scaleDO(rt::DisplayObject& object, double sx, double sy) {
    // NaN stands for an omitted sy; after this line sy is NaN only if sx is too.
    if (std::isnan(sy)) sy = sx;
    if (std::isnan(sx) && std::isnan(sy))
        return rt::fail("错误的缩放参数:" + numberText(sx) + "  " + numberText(sy));
    object.setScaleX(sx);
    object.setScaleY(sy);
    return {};
}

bool MyUtils::setDOPosToCenter(rt::DisplayObject& object, const rt::DisplayObjectContainer* container) {
    if (!container) container = object.parent();
    if (!container) return false;
    double width = container->width(), height = container->height();
    if (const auto* stage = dynamic_cast<const rt::Stage*>(container)) {
        width = stage->stageWidth();
        height = stage->stageHeight();
    }
    object.setX((width - object.width()) / 2);
    object.setY((height - object.height()) / 2);
    return true;
}

} // namespace qzPhysicsSimE10205
