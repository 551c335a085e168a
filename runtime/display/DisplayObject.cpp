/*
 * Keeps an object's position, scale, rotation and skew in step with its matrix. Property setters
 * update the fields and then the matrix, while setMatrix() derives the fields from a given matrix.
 * Visible changes end in invalidate(), which raises version counters up to the root and queues
 * damage when that root is a Stage. Bounds, hit tests and point conversions multiply the matrices
 * along the same parent chain.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FrameLoop.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {
// Brings an angle into the range above -180 up to 180: 270 becomes -90 and -180 becomes 180. A
// non-finite angle becomes 0, whereas the other numeric setters keep their old value.
double normaliseDegrees(double d) {
    if (!std::isfinite(d)) return 0;
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

DisplayObject::DisplayObject() = default;

// The frame loop is given a bare this by listenersChanged(), so it must drop it here.
DisplayObject::~DisplayObject() { FrameLoop::instance().forget(this); }

void DisplayObject::recompose() {
    // Skew keeps the y axis at rotation + skew; plain objects have skew 0.
    Matrix r = Matrix::compose(m_scaleX, m_scaleY, m_rotation, m_x, m_y);
    // Only the y axis column is replaced. With skew 0 the exact quarter-turn values from compose()
    // stay untouched.
    if (m_skewX != 0) {
        double ry = (m_rotation + m_skewX) * std::numbers::pi / 180.0;
        r.c = -std::sin(ry) * m_scaleY;
        r.d = std::cos(ry) * m_scaleY;
    }
    m_matrix = r;
    invalidate();
}

void DisplayObject::setX(double v) {
    // A non-finite value turns into the current one, so the next test returns without a change.
    v = finiteOr(v, m_x);
    if (v == m_x) return;
    m_x = v;
    // Position affects only the translation, so the other four coefficients stay exactly as they
    // were, including those given to setMatrix().
    m_matrix.tx = v;
    invalidate();
}

void DisplayObject::setY(double v) {
    v = finiteOr(v, m_y);
    if (v == m_y) return;
    m_y = v;
    m_matrix.ty = v;
    invalidate();
}

void DisplayObject::setScaleX(double s) {
    s = finiteOr(s, m_scaleX);
    if (s == m_scaleX) return;
    m_scaleX = s;
    recompose();
}

void DisplayObject::setScaleY(double s) {
    s = finiteOr(s, m_scaleY);
    if (s == m_scaleY) return;
    m_scaleY = s;
    recompose();
}

void DisplayObject::setRotation(double degrees) {
    // Normalised before comparing, so setting 360 on an unrotated object changes nothing.
    degrees = normaliseDegrees(degrees);
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    recompose();
}

void DisplayObject::setAlpha(double a) {
    a = finiteOr(a, m_alpha);
    if (a == m_alpha) return;
    m_alpha = a;
    invalidate();
}

void DisplayObject::setVisible(bool v) {
    if (v == m_visible) return;
    m_visible = v;
    invalidate();
}

Rectangle DisplayObject::boundsInParent() const { return matrix().transformRect(localBounds(true)); }

void DisplayObject::setWidth(double w) {
    Rectangle b = localBounds(true);
    // An object without width cannot be scaled to one, and dividing by zero would follow.
    if (b.width <= 0 || !std::isfinite(w)) return;
    double rad = m_rotation * std::numbers::pi / 180.0;
    double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // Solve the rotated bounding width for the new x scale, keeping the y scale.
    double rest = s * b.height * std::abs(m_scaleY);
    // Near a quarter turn the width comes from the height alone, so no x scale can reach the
    // target and the call does nothing.
    if (c < 1e-12) return;
    // The rotated width is c * width * |scaleX| + rest. For 100 x 50 content at 60 degrees and y
    // scale 1, rest is 43.3, so a width of 100 needs 56.7 / 50 = 1.134. A target below rest gives
    // scale 0, and a mirrored object keeps its negative sign.
    setScaleX(std::max(0.0, (w - rest)) / (c * b.width) * (m_scaleX < 0 ? -1 : 1));
}

void DisplayObject::setHeight(double h) {
    Rectangle b = localBounds(true);
    if (b.height <= 0 || !std::isfinite(h)) return;
    double rad = m_rotation * std::numbers::pi / 180.0;
    double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // The width's share of the rotated height, which the y scale cannot change; the rest mirrors
    // setWidth().
    double rest = s * b.width * std::abs(m_scaleX);
    if (c < 1e-12) return;
    setScaleY(std::max(0.0, (h - rest)) / (c * b.height) * (m_scaleY < 0 ? -1 : 1));
}

Matrix DisplayObject::matrix() const { return m_matrix; }

void DisplayObject::setMatrix(const Matrix& m) {
    // One non-finite coefficient rejects the whole matrix, so fields and matrix never end up half
    // updated.
    if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
        !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;
    // Kept as given rather than rebuilt from the fields, so it stays exact until a scale or
    // rotation setter calls recompose().
    m_matrix = m;
    m_x = m.tx;
    m_y = m.ty;
    m_scaleX = std::hypot(m.a, m.b);
    m_scaleY = std::hypot(m.c, m.d);
    // hypot() loses the sign, so a mirror is put on the y scale. A matrix with a = -1, d = 1 reads
    // back as scaleX 1, scaleY -1 and rotation 180, which composes to the same transform.
    if (m.determinant() < 0) m_scaleY = -m_scaleY;
    double rotX = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    double rotY = std::atan2(-m.c, m.d) * 180.0 / std::numbers::pi;
    // With a negative y scale the axis points the other way, so both arguments are negated to get
    // its angle before mirroring.
    if (m_scaleY < 0) rotY = std::atan2(m.c, -m.d) * 180.0 / std::numbers::pi;
    m_rotation = normaliseDegrees(rotX);
    m_skewX = normaliseDegrees(rotY - rotX);
    // Rounding in the two arc tangents would otherwise leave a tiny skew and send recompose() down
    // the skew branch.
    if (std::abs(m_skewX) < 1e-9) m_skewX = 0;
    invalidate();
}

// Goes from the object outwards, applying its own matrix first and the root's last.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (auto* p = parent(); p; p = p->parent())
        m = m.concat(p->matrix());
    return m;
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    m_colorTransform = ct;
    invalidate();
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform c = m_colorTransform;
    for (auto* p = parent(); p; p = p->parent())
        c = c.concat(p->colorTransform());
    return c;
}

void DisplayObject::setFilters(FilterList filters) {
    m_filters = std::move(filters);
    invalidate();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) return;
    // Each mask counts the objects using it. Setting the same mask again takes one off and adds it
    // back.
    if (m_mask) --m_mask->m_maskUsers;
    m_mask = std::move(mask);
    if (m_mask) ++m_mask->m_maskUsers;
    invalidate();
}

void DisplayObject::setScale9Grid(std::optional<Rectangle> grid) {
    m_scale9Grid = grid;
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool on) {
    m_cacheAsBitmap = on;
    invalidate();
}

// The parent owns this object, so it outlives every use of the pointer.
DisplayObjectContainer* DisplayObject::parent() { return m_parent.lock().get(); }

const DisplayObjectContainer* DisplayObject::parent() const { return m_parent.lock().get(); }

// Only a weak reference is stored, so a child does not keep its parent alive.
void DisplayObject::setParent(const std::shared_ptr<DisplayObjectContainer>& parent) { m_parent = parent; }

DisplayObject* DisplayObject::root() {
    DisplayObject* r = this;
    while (auto* p = r->parent())
        r = p;
    return r;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (auto* p = r->parent())
        r = p;
    return r;
}

// Null unless the topmost ancestor is a Stage, as for an object not yet added to one.
Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

const Stage* DisplayObject::stage() const { return dynamic_cast<const Stage*>(root()); }

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().transform(local); }

// If a scale of 0 makes the chain singular, every global point gives the same local point.
Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().transform(global);
}

namespace {
Rectangle boundsIn(const DisplayObject& o, const DisplayObject* target, bool strokes) {
    Rectangle local = o.localBounds(strokes);
    // Returning early avoids the rounding of a matrix multiplied by its own inverse.
    if (target == &o) return local;
    Matrix m = o.concatenatedMatrix();
    // A null target means global space. The hit tests use that; getBounds() and getRect() replace
    // null with the object itself.
    if (target) m = m.concat(target->concatenatedMatrix().inverted());
    // An object without content counts as a point at its own origin.
    if (local.width == 0 && local.height == 0 && local.x == 0 && local.y == 0) {
        Point p = m.transform({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return m.transformRect(local);
}
} // namespace

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    return boundsIn(*this, target ? target : this, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* target) const {
    return boundsIn(*this, target ? target : this, false);
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) {
        Rectangle b = boundsIn(*this, nullptr, true);
        // All four edges count as inside, unlike in Rectangle::contains(), so even a zero-size
        // object can be hit at its exact position.
        return sx >= b.x && sx <= b.right() && sy >= b.y && sy <= b.bottom();
    }
    // The point is tested in the object's own space, so rotation and scale need no handling in
    // hitContent().
    return hitContent(globalToLocal({sx, sy}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    Rectangle a = boundsIn(*this, nullptr, true), b = boundsIn(other, nullptr, true);
    // Boxes that only touch count as a hit, unlike in Rectangle::intersects(): 0 to 10 meets 10 to
    // 20.
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom() &&
           !(a.width == 0 && a.height == 0 && b.width == 0 && b.height == 0 && !(a == b));
}

Rectangle DisplayObject::localBounds(bool) const { return {}; }

bool DisplayObject::hitContent(Point) const { return false; }

EventDispatcher* DisplayObject::eventParent() const { return m_parent.lock().get(); }

void DisplayObject::listenersChanged(const std::string& type) {
    // Both events are checked together, so removing the last listener of one keeps the object in
    // the loop while the other still has some.
    if (type == Event::ENTER_FRAME || type == Event::EXIT_FRAME)
        FrameLoop::instance().setListening(this, hasEventListener(Event::ENTER_FRAME) ||
                                                     hasEventListener(Event::EXIT_FRAME));
}

void DisplayObject::invalidate() {
    ++m_changeVersion;
    DisplayObject* top = this;
    // Ancestors are bumped too, so a version that has not moved means nothing below it was
    // invalidated. The walk also leaves the root in top.
    for (auto* p = parent(); p; p = p->parent()) {
        ++p->m_changeVersion;
        top = p;
    }
    FrameLoop::instance().noteChange();
    // An object outside a stage queues no damage, nor does one whose m_damageQueuedOn already
    // names this stage.
    if (auto* s = dynamic_cast<Stage*>(top); s && m_damageQueuedOn != s) s->queueDamage(*this);
}

// Raises the same counters as invalidate() and notifies the frame loop, but queues no damage.
void DisplayObject::bumpVersions() {
    ++m_changeVersion;
    for (auto* p = parent(); p; p = p->parent())
        ++p->m_changeVersion;
    FrameLoop::instance().noteChange();
}

} // namespace rt
