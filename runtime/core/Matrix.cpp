/*
 * Builds, joins and inverts affine transforms. Both rotation builders take sine and cosine from
 * one helper, so quarter turns give coefficients of exactly 0, 1 or -1 before scaling.
 */
#include "runtime/core/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {
// Exact values at the quarter turns keep 90-degree layouts free of rounding noise.
void sinCosDegrees(double degrees, double& s, double& c) {
    // fmod keeps the sign of its input, so negative angles are moved up a turn: -90 becomes 270
    // and gives s = -1, c = 0.
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360.0;
    if (r == 0) {
        s = 0;
        c = 1;
        return;
    }
    if (r == 90) {
        s = 1;
        c = 0;
        return;
    }
    if (r == 180) {
        s = 0;
        c = -1;
        return;
    }
    if (r == 270) {
        s = -1;
        c = 0;
        return;
    }
    double rad = r * std::numbers::pi / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
}
} // namespace

Matrix Matrix::rotation(double degrees) {
    double s, c;
    sinCosDegrees(degrees, s, c);
    return {c, s, -s, c, 0, 0};
}

Matrix Matrix::compose(double scaleX, double scaleY, double rotationDegrees, double x, double y) {
    double s, c;
    sinCosDegrees(rotationDegrees, s, c);
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

Matrix Matrix::concat(const Matrix& o) const {
    return {
        o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
        o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty,
    };
}

Matrix Matrix::inverted() const {
    double det = determinant();
    // No inverse exists, so each point maps to (-tx, -ty) and no division by zero takes place.
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the inverse linear part applied to (-tx, -ty), so the point (tx, ty) goes back
    // to the origin.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Rotation can make any corner the extreme one, so all four count: 10 x 20 at the origin turned by
// 90 gives x -20, y 0, 20 x 10.
Rectangle Matrix::transformRect(const Rectangle& r) const {
    Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}), transform({r.x, r.bottom()}),
                  transform({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

} // namespace rt
