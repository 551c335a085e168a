// A point or vector in a 2D coordinate space with y pointing down.
#pragma once

#include <cmath>

namespace rt {

struct Point {
    double x{0};
    double y{0};

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
    static double distance(Point a, Point b) { return (a - b).length(); }
};

} // namespace rt
