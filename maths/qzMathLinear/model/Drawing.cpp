// The drawing geometry; see Drawing.h.
#include "maths/qzMathLinear/model/Drawing.h"

#include "maths/qzMathLinear/model/NumberRules.h"

#include <algorithm>
#include <cmath>

namespace qzMathLinear {

namespace {

// Turns lines and polygons into bounded pixel geometry. clipRange finds the parameter span of a
// segment inside a box; clipSegment makes end points of it and dashSegments a range of dashes.
// clipPolygon passes a polygon through clipBySide one box side at a time, while the hatching and
// the lattice scan an outline's bounding box narrowed to the view. Pixel y grows downward and
// chart y upward, hence the sign changes between them.
constexpr double kDotRadius = 4;
constexpr double kHatchStep = 5;

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The segment's parameters t0 <= t1 in [0, 1] inside the box (Liang-Barsky).
std::optional<std::pair<double, double>> clipRange(const Segment& s, const Box& box) {
    if (!finite(s.from) || !finite(s.to)) return std::nullopt;
    const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    double t0 = 0, t1 = 1;
    // The sides run left, right, top, bottom, and the point at t is inside one while p * t <= q.
    // From (-10, 5) to (30, 5) in a box 0..20 by 0..10, left gives t0 = -10 / -40 = 0.25 and right
    // gives t1 = 30 / 40 = 0.75.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.from.x - box.left, box.right - s.from.x, s.from.y - box.top,
                         box.bottom - s.from.y};
    for (int k = 0; k < 4; ++k) {
        // The segment is parallel to this side, so it lies wholly outside it or is not limited by
        // it; dividing by p is impossible.
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // A segment that only touches a corner has t0 == t1 and is kept as a single point.
    if (t0 > t1) return std::nullopt;
    return std::pair{t0, t1};
}

Point along(const Segment& s, double t) {
    return {s.from.x + (s.to.x - s.from.x) * t, s.from.y + (s.to.y - s.from.y) * t};
}

// One side of a box: inside test and where an edge crosses it.
struct Side {
    int axis;     // 0 x, 1 y
    double limit; // the side's coordinate
    // True keeps coordinates at or beyond the limit, as the left and top sides need.
    bool keepAbove;
};

std::vector<Point> clipBySide(const std::vector<Point>& polygon, const Side& side) {
    const auto coord = [&](const Point& p) { return side.axis == 0 ? p.x : p.y; };
    const auto inside = [&](const Point& p) {
        return side.keepAbove ? coord(p) >= side.limit : coord(p) <= side.limit;
    };
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& cur = polygon[i];
        // The last point precedes the first, so the closing edge is cut too.
        const Point& prev = polygon[(i + polygon.size() - 1) % polygon.size()];
        const bool curIn = inside(cur), prevIn = inside(prev);
        if (curIn != prevIn) {
            // One end is inside and the other outside, so their coordinates differ and the divisor
            // is not zero.
            const double t = (side.limit - coord(prev)) / (coord(cur) - coord(prev));
            out.push_back(along({prev, cur}, t));
        }
        if (curIn) out.push_back(cur);
    }
    return out;
}

} // namespace

std::uint32_t lineColour(int index) {
    static constexpr std::uint32_t colours[] = {0x2466DC, 0xFF1800, 0x3ACD52, 0xFF9710,
                                                0xF6EB21, 0xBB76E4, 0x808183};
    // An index outside 1 to 7 takes the objective's colour.
    return index >= 1 && index <= 7 ? colours[index - 1] : colours[6];
}

Box viewBox(const ChartView& view, double margin) {
    return {-margin, -margin, view.width + margin, view.height + margin};
}

Segment lineEnds(const LineRecord& line, const ChartView& view) {
    // The division by a relies on rows with a and b both 0 having been dropped, as drawnLines
    // does.
    if (line.b == 0) {
        const double x = view.zeroX + line.c / line.a * view.cellWidth;
        return {{x, 0}, {x, view.height}};
    }
    const double xL = view.leftX(), xR = view.rightX();
    // Chart y is (c - a * x) / b. For x - 2y = -4 at xL = -2 that is 1, one cell above zeroY.
    return {{0, view.zeroY - (line.c - line.a * xL) / line.b * view.cellHeight},
            {view.width, view.zeroY - (line.c - line.a * xR) / line.b * view.cellHeight}};
}

std::optional<Segment> clipSegment(const Segment& segment, const Box& box) {
    const auto range = clipRange(segment, box);
    if (!range) return std::nullopt;
    // Far ends lose a few ulps in the interpolation; the clipped ends are held on the box.
    const auto held = [&](Point p) {
        return Point{std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
    };
    return Segment{held(along(segment, range->first)), held(along(segment, range->second))};
}

std::vector<Point> clipPolygon(const std::vector<Point>& polygon, const Box& box) {
    std::vector<Point> out;
    // One non-finite corner empties the result, since interpolating from it would spread through
    // the later cuts.
    for (const Point& p : polygon)
        if (!finite(p)) return out;
    out = polygon;
    for (const Side& side : {Side{0, box.left, true}, Side{0, box.right, false}, Side{1, box.top, true},
                             Side{1, box.bottom, false}}) {
        if (out.empty()) break;
        out = clipBySide(out, side);
    }
    return out;
}

std::vector<Segment> dashSegments(const Segment& segment, double dash, double gap, const Box& box) {
    std::vector<Segment> out;
    const auto range = clipRange(segment, box);
    const double period = dash + gap;
    // A period of 0 would keep the loop below from ever advancing.
    if (!range || !(dash > 0) || !(period > 0)) return out;
    const double length = std::hypot(segment.to.x - segment.from.x, segment.to.y - segment.from.y);
    if (length == 0) return out;
    const double last = range->second * length;
    // Starting on a multiple of the period keeps the pattern anchored to the first end. With dash
    // 6, gap 4, length 100 and entry at 0.25, d starts at floor(2.5) * 10 = 20. Dashes are not cut
    // at the box edge.
    for (double d = std::floor(range->first * length / period) * period; d < last; d += period)
        out.push_back({along(segment, d / length), along(segment, std::min(d + dash, length) / length)});
    return out;
}

std::vector<Segment> hatchLines(const std::vector<Point>& outline, const ChartView& view) {
    std::vector<Segment> out;
    if (outline.empty()) return out;
    double x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (const Point& p : outline) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Every line keeps x + y = X0 + Y0 + 5m; only the visible part of the box is covered.
    const double top = std::max(y0, 0.0), bottom = std::min(y1, view.height);
    const double left = std::max(x0, 0.0), right = std::min(x1, view.width);
    if (!(top <= bottom) || !(left <= right)) return out;
    // Skips the lines that pass before the visible top left corner. With x0 = -20, y0 = -10 and
    // left = top = 0, first is 30 / 5 = 6, whose line has x + y = 0.
    const double first = std::max(0.0, std::ceil((left + top - x0 - y0) / kHatchStep));
    for (double m = first;; ++m) {
        const double k = x0 + y0 + m * kHatchStep;
        // The strict test leaves out a line through the box's far corner; the second stops past
        // the visible bottom right corner.
        if (!(k < x1 + y1) || k > right + bottom) break;
        out.push_back({{k - top, top}, {k - bottom, bottom}});
    }
    return out;
}

std::vector<Point> latticePoints(const std::vector<Point>& outline, const std::vector<LineRecord>& lines,
                                 const ChartView& view) {
    std::vector<Point> out;
    if (outline.empty()) return out;
    double x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (const Point& p : outline) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The box in chart units, cut to what a dot centred there could show of.
    const Point lowest = view.toChart({-kDotRadius, view.height + kDotRadius});
    // The dot radius widens the view, so a dot centred just outside still shows its edge.
    const Point highest = view.toChart({view.width + kDotRadius, -kDotRadius});
    const double i0 = std::max((x0 - view.zeroX) / view.cellWidth, lowest.x);
    const double i1 = std::min((x1 - view.zeroX) / view.cellWidth, highest.x);
    // The largest pixel y gives the smallest chart y, so y1 sets the lower bound.
    const double j0 = std::max((view.zeroY - y1) / view.cellHeight, lowest.y);
    const double j1 = std::min((view.zeroY - y0) / view.cellHeight, highest.y);
    // An infinite upper bound would make the loops below endless.
    if (!std::isfinite(i0) || !std::isfinite(i1) || !std::isfinite(j0) || !std::isfinite(j1)) return out;
    // Truncation goes toward zero: -1.4 starts at -1 and 1.4 at 1. satisfiesAll then decides which
    // points stay.
    for (double i = std::trunc(i0); i <= i1; ++i)
        for (double j = std::trunc(j0); j <= j1; ++j)
            if (satisfiesAll({i, j}, lines)) out.push_back({i, j});
    return out;
}

Segment levelLine(double a, double b, Point through, const ChartView& view) {
    if (b == 0) return {{through.x, 0}, {through.x, view.height}};
    // Pixels down per pixel right. With a = 1, b = 3 and square cells it is 1/3, a line falling to
    // the right.
    const double slope = a / b * view.cellHeight / view.cellWidth;
    return {{0, through.y - slope * through.x}, {view.width, through.y + slope * (view.width - through.x)}};
}

std::string targetLabel(Point chart) { return "(" + formatNum(chart.x) + "," + formatNum(chart.y) + ")"; }

} // namespace qzMathLinear
