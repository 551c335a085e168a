// The region's vertices and outline; see Region.h.
#include "maths/qzMathLinear/model/Region.h"

#include "maths/AppLib/HelperMath.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace qzMathLinear {

namespace {

// Symbols 0 and 1 bound the expression from above, with 1 the strict one; any other value falls to
// the greater side.
bool lessSide(int symbol) { return symbol == 0 || symbol == 1; }

// Halves go up below zero too: -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

bool inView(Point p, const ChartView& view) {
    return !std::isnan(p.x) && !std::isnan(p.y) && p.x >= view.leftX() && p.x <= view.rightX() &&
           p.y >= view.bottomY() && p.y <= view.topY();
}

} // namespace

// Cramer's rule. For x = 2 (a 1, b 0, c 2) and x + y = 5, det is 1*0 - 1*1 = -1 and x is (5*0 -
// 2*1) / -1 = 2.
std::optional<Point> crossing(const LineRecord& first, const LineRecord& second) {
    const double det = second.a * first.b - first.a * second.b;
    if (det == 0) return std::nullopt;
    const double x = (second.c * first.b - first.c * second.b) / det;
    // y comes from a line whose b is not zero; if both were zero, det would be zero too. In the
    // example above the first b is 0, so the second line gives (5 - 2) / 1 = 3.
    const double y = first.b != 0 ? (first.c - first.a * x) / first.b : (second.c - second.a * x) / second.b;
    return Point{x, y};
}

bool passesCut(Point p, const std::vector<LineRecord>& lines) {
    using AppLib::HelperMath::formatNumber2;
    for (const LineRecord& line : lines) {
        // A crossing put back into its own lines can miss c by a rounding error. Comparing cut
        // values absorbs that: 3.004 against 3 is 3.00 on both sides and passes.
        const double s = formatNumber2(line.a * p.x + line.b * p.y, 2);
        const double c = formatNumber2(line.c, 2);
        if (lessSide(line.symbol) ? s > c : s < c) return false;
    }
    return true;
}

bool satisfiesAll(Point p, const std::vector<LineRecord>& lines) {
    for (const LineRecord& line : lines) {
        const double s = line.a * p.x + line.b * p.y;
        // The tolerance grows with c: 5e-9 for c = 5, but no less than 1e-9 when c is near zero.
        const bool on = std::fabs(s - line.c) <= 1e-9 * std::max(1.0, std::fabs(line.c));
        const bool strict = line.symbol == 1 || line.symbol == 3;
        // Settled before the comparison below, so rounding cannot put a point of the line on its
        // wrong side.
        if (on) {
            if (strict) return false;
            continue;
        }
        if (lessSide(line.symbol) ? !(s < line.c) : !(s > line.c)) return false;
    }
    return true;
}

Vertex vertexAt(Point chart, const ChartView& view) {
    const Point pixel = view.toPixel(chart);
    return {roundHalfUp(pixel.x), roundHalfUp(pixel.y), chart.x, chart.y};
}

std::vector<Vertex> regionVertices(const std::vector<LineRecord>& lines, const ChartView& view) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto at = crossing(lines[i], lines[j]);
            if (!at || !passesCut(*at, lines)) continue;
            const Vertex vertex = vertexAt(*at, view);
            // Three lines through one point give three pairs but one vertex. The test is in
            // pixels, so it depends on the zoom: at 40 pixels a unit, two crossings 0.01 apart can
            // share a pixel and then count once.
            const bool samePixel = std::any_of(kept.begin(), kept.end(), [&](const Vertex& v) {
                return v.x == vertex.x && v.y == vertex.y;
            });
            if (!samePixel) kept.push_back(vertex);
        }
    return kept;
}

std::vector<Point> viewEdgeCandidates(const LineRecord& line, const ChartView& view) {
    const double xL = view.leftX(), xR = view.rightX(), yB = view.bottomY(), yT = view.topY();
    // A vertical line has b = 0 and a horizontal one a = 0; those divisions give infinities or
    // NaN, which inView drops.
    const std::vector<Point> all{{xL, (line.c - line.a * xL) / line.b},
                                 {xR, (line.c - line.a * xR) / line.b},
                                 {(line.c - line.b * yB) / line.a, yB},
                                 {(line.c - line.b * yT) / line.a, yT}};
    std::vector<Point> kept;
    for (const Point& p : all)
        if (inView(p, view)) kept.push_back(p);
    return kept;
}

std::vector<Point> viewCorners(const ChartView& view) {
    return {{view.leftX(), view.bottomY()},
            {view.rightX(), view.bottomY()},
            {view.leftX(), view.topY()},
            {view.rightX(), view.topY()}};
}

// The edge points and corners close a region that runs out of view. Unlike in regionVertices,
// points sharing a pixel are all kept.
std::vector<Vertex> outlinePoints(const std::vector<LineRecord>& lines, const std::vector<Vertex>& vertices,
                                  const ChartView& view) {
    std::vector<Vertex> points = vertices;
    const auto add = [&](const Point& p) {
        if (passesCut(p, lines)) points.push_back(vertexAt(p, view));
    };
    for (const LineRecord& line : lines)
        for (const Point& p : viewEdgeCandidates(line, view))
            add(p);
    for (const Point& p : viewCorners(view))
        add(p);
    return points;
}

// Splits the points by the line from leftmost to rightmost. With (0,5), (4,9), (6,1), (10,5), s is
// -10y and s(L) is -50: (4,9) gives -90 and goes to the front, the others to the back. The result
// (4,9), (0,5), (6,1), (10,5) walks round the shape once.
std::vector<Point> outlineOrder(const std::vector<Vertex>& points) {
    std::vector<Point> sorted;
    for (const Vertex& v : points)
        sorted.push_back({v.x, v.y});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Point& p, const Point& q) { return p.x < q.x; });
    // front() and back() below need at least one point.
    if (sorted.empty()) return sorted;
    const Point l = sorted.front(), r = sorted.back();
    const auto side = [&](const Point& p) { return (r.y - l.y) * p.x - (r.x - l.x) * p.y; };
    const double sL = side(l);
    std::deque<Point> order;
    for (const Point& p : sorted) {
        if (side(p) >= sL)
            order.push_back(p);
        else
            order.push_front(p);
    }
    return {order.begin(), order.end()};
}

} // namespace qzMathLinear
