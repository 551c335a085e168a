// An axis-aligned rectangle given by its top-left corner and size.
#pragma once

#include "runtime/core/Point.h"

#include <algorithm>

namespace rt {

struct Rectangle {
    double x{0};
    double y{0};
    double width{0};
    double height{0};

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Left and top edges are inside, right and bottom are not, so of two rectangles side by side
    // only one contains a point on their shared edge. An empty rectangle contains nothing.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool contains(Point p) const { return contains(p.x, p.y); }
    bool operator==(const Rectangle&) const = default;

    // The comparisons are strict: rectangles that merely touch do not intersect.
    bool intersects(const Rectangle& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() &&
               y < o.bottom();
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Without a shared area the result is all zeros and keeps no position.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Union that ignores empty rectangles, as bounds of a container do.
    Rectangle united(const Rectangle& o) const {
        // An empty rectangle at the origin would otherwise stretch the union to (0, 0).
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    // Each side moves, so the size changes twice: 10 wide inflated by 2 is 14. Negative amounts
    // shrink, and -6 gives width -2, which isEmpty() reports as empty.
    Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
};

} // namespace rt
