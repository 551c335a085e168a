// A 2D affine transform (a b c d tx ty): x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Rotation is in degrees, clockwise on screen because y points down.
#pragma once

#include "runtime/core/Point.h"
#include "runtime/core/Rectangle.h"

namespace rt {

struct Matrix {
    double a{1}, b{0}, c{0}, d{1}, tx{0}, ty{0};

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double degrees);
    // scale, then rotate, then translate: the transform of a display object's properties.
    static Matrix compose(double scaleX, double scaleY, double rotationDegrees, double x, double y);

    // this followed by other: the result maps p to other.transform(this->transform(p)).
    Matrix concat(const Matrix& other) const;
    Matrix inverted() const; // identity-like zero matrix on a singular transform
    double determinant() const { return a * d - b * c; }
    bool isInvertible() const { return determinant() != 0; }

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransform(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Rectangle transformRect(const Rectangle& r) const; // bounding box of the transformed corners

    bool operator==(const Matrix&) const = default;
};

} // namespace rt
