/*
 * Records drawing calls as a list of commands, grows the fill and stroke bounds as segments
 * arrive, and replays the list to answer hit tests. Each segment call measures from the pen, then
 * moves the pen, then stores the command and signals the change. Rectangles, ellipses and rounded
 * rectangles are built from the same path calls. hitTest walks the commands with its own pen, fill
 * and stroke state, so it must read them by the same rules as the recording side.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Control-point distance that makes four cubic arcs a circle.
constexpr double kKappa = 0.5522847498307936;

Point quadAt(Point a, Point c, Point b, double t) {
    double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

Point cubicAt(Point a, Point c1, Point c2, Point b, double t) {
    double u = 1 - t;
    double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * a.x + w1 * c1.x + w2 * c2.x + w3 * b.x, w0 * a.y + w1 * c1.y + w2 * c2.y + w3 * b.y};
}

// Parameters in (0,1) where one coordinate of a quadratic reaches an extremum.
void quadExtrema(double a, double c, double b, std::vector<double>& ts) {
    // A zero here means the coordinate changes at a steady rate and has no turning point. For a =
    // 0, c = 10, b = 0, den is -20 and t is 0.5.
    double den = a - 2 * c + b;
    if (den != 0) {
        double t = (a - c) / den;
        if (t > 0 && t < 1) ts.push_back(t);
    }
}

void cubicExtrema(double a, double c1, double c2, double b, std::vector<double>& ts) {
    // Derivative: 3[(c1-a)(1-t)^2 + 2(c2-c1)(1-t)t + (b-c2)t^2] = A t^2 + B t + C
    double A = -a + 3 * c1 - 3 * c2 + b;
    double B = 2 * (a - 2 * c1 + c2);
    double C = c1 - a;
    // With almost no t^2 term the formula below would divide by nearly zero, so the linear rest is
    // solved instead. For 0, 10, 10, 0: A = 0, B = -20, C = 10 and t = 0.5.
    if (std::abs(A) < 1e-12) {
        if (B != 0) {
            double t = -C / B;
            if (t > 0 && t < 1) ts.push_back(t);
        }
        return;
    }
    double disc = B * B - 4 * A * C;
    if (disc < 0) return;
    double s = std::sqrt(disc);
    for (double t : {(-B + s) / (2 * A), (-B - s) / (2 * A)})
        if (t > 0 && t < 1) ts.push_back(t);
}

// Projects p onto the line and clamps to the segment, so past an end the distance is to that end.
// A segment of zero length counts as the point a, which avoids 0 / 0.
double segmentDistance(Point p, Point a, Point b) {
    Point ab = b - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0, 1.0) : 0.0;
    return Point::distance(p, a + ab * t);
}

struct Bounds {
    double l{0}, t{0}, r{0}, b{0};
    bool any{false};
    void add(Point p, double pad) {
        if (!any) {
            l = p.x - pad;
            t = p.y - pad;
            r = p.x + pad;
            b = p.y + pad;
            any = true;
            return;
        }
        l = std::min(l, p.x - pad);
        t = std::min(t, p.y - pad);
        r = std::max(r, p.x + pad);
        b = std::max(b, p.y + pad);
    }
    Rectangle rect() const { return any ? Rectangle{l, t, r - l, b - t} : Rectangle{}; }
};

// Enough straight pieces that none strays from the curve by more than kFlatness: a curve's chord
// error is at most an eighth of its largest second derivative over the count squared.
constexpr double kFlatness = 0.02;
// Limits the work for one curve. It is reached at a second derivative of about 41943 (512 squared
// times 0.16); beyond that the pieces may stray further than kFlatness.
constexpr int kMostPieces = 512;

// A second derivative of 16 gives sqrt(16 / 0.16) = 10 pieces. A straight, even curve gives 0,
// raised to 1 so that its end point is still produced.
int piecesFor(double secondDerivative) {
    double n = std::ceil(std::sqrt(secondDerivative / (8 * kFlatness)));
    return std::isfinite(n) ? std::clamp(int(n), 1, kMostPieces) : kMostPieces;
}

// Flattens one drawing segment that starts at `from` into points (the start excluded).
void flatten(Point from, const gfx::Command& c, std::vector<Point>& out) {
    if (auto* l = std::get_if<gfx::LineTo>(&c)) {
        out.push_back(l->p);
    } else if (auto* q = std::get_if<gfx::CurveTo>(&c)) {
        // A quadratic's second derivative is constant, 2(from - 2 control + p). From (0, 0) by
        // (10, 4) to (20, 0) its length is 16.
        int n = piecesFor(2 * Point::distance(from + q->p, q->control * 2));
        for (int i = 1; i <= n; ++i)
            out.push_back(quadAt(from, q->control, q->p, double(i) / n));
    } else if (auto* k = std::get_if<gfx::CubicTo>(&c)) {
        // A cubic's second derivative runs linearly between its values at the two ends, so the
        // larger of those is its maximum.
        double bend =
            std::max(Point::distance(from + k->c2, k->c1 * 2), Point::distance(k->c1 + k->p, k->c2 * 2));
        int n = piecesFor(6 * bend);
        for (int i = 1; i <= n; ++i)
            out.push_back(cubicAt(from, k->c1, k->c2, k->p, double(i) / n));
    }
}

Point endPoint(const gfx::Command& c, Point fallback) {
    if (auto* m = std::get_if<gfx::MoveTo>(&c)) return m->p;
    if (auto* l = std::get_if<gfx::LineTo>(&c)) return l->p;
    if (auto* q = std::get_if<gfx::CurveTo>(&c)) return q->p;
    if (auto* k = std::get_if<gfx::CubicTo>(&c)) return k->p;
    return fallback;
}

} // namespace

// The rotation is in radians. The translation is the middle of the box, so tx and ty name its
// corner: width 100 and tx 10 give 60.
Matrix Gradient::box(double width, double height, double rotation, double tx, double ty) {
    double sx = width / 1638.4, sy = height / 1638.4;
    double c = std::cos(rotation), s = std::sin(rotation);
    // Rotate, then scale along the box's axes: the unit square stays axis-aligned in width and height.
    return {c * sx, s * sy, -s * sx, c * sy, tx + width / 2, ty + height / 2};
}

void Graphics::touched() {
    ++m_version;
    // The version moves first, so the callback already sees the new number.
    if (m_changed) m_changed();
}

void Graphics::push(gfx::Command c) {
    m_commands.push_back(std::move(c));
    touched();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    LineStyle s;
    // The comparison fails for NaN, which leaves the style's default thickness.
    if (thickness == thickness) s.thickness = std::clamp(thickness, 0.0, 255.0);
    s.color = color & 0xFFFFFF;
    s.alpha = std::clamp(alpha, 0.0, 1.0);
    s.caps = caps;
    s.joints = joints;
    s.miterLimit = miterLimit;
    // A stroke counts as at least 1 wide: thickness 10 gives 5, and 0 gives 0.5 if the style has a
    // stroke. hitTest repeats this formula; if they differed, its bounds check could reject points
    // on a stroke.
    m_strokeHalf = s.hasStroke() ? std::max(s.thickness, 1.0) / 2 : 0;
    push(gfx::SetLine{s});
}

void Graphics::beginFill(uint32_t color, double alpha, FillRule rule) {
    if (m_filling) endFill();
    FillStyle f;
    f.kind = FillStyle::Kind::Solid;
    f.color = color & 0xFFFFFF;
    f.alpha = std::clamp(alpha, 0.0, 1.0);
    f.rule = rule;
    m_filling = true;
    m_fillStart = m_pen;
    push(gfx::BeginFill{f});
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix, SpreadMethod spread,
                                 double focalPointRatio, FillRule rule) {
    if (m_filling) endFill();
    FillStyle f;
    f.kind = FillStyle::Kind::Gradient;
    f.rule = rule;
    // A stop needs all three values, so extras are dropped: 3 colours with 2 alphas and 3 ratios
    // make 2 stops.
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    colors.resize(n);
    alphas.resize(n);
    ratios.resize(n);
    f.gradient = {type,
                  std::move(colors),
                  std::move(alphas),
                  std::move(ratios),
                  matrix,
                  spread,
                  std::clamp(focalPointRatio, -1.0, 1.0)};
    m_filling = true;
    m_fillStart = m_pen;
    push(gfx::BeginFill{f});
}

void Graphics::endFill() {
    if (!m_filling) return;
    m_filling = false;
    push(gfx::EndFill{});
}

void Graphics::includePoint(Point p) {
    Bounds g, s;
    if (m_hasPoints) {
        g = {m_fillBounds.x, m_fillBounds.y, m_fillBounds.right(), m_fillBounds.bottom(), true};
        s = {m_strokeBounds.x, m_strokeBounds.y, m_strokeBounds.right(), m_strokeBounds.bottom(), true};
    }
    g.add(p, 0);
    // The padding is never negative, so the stroke bounds contain the fill bounds and hitTest can
    // check them alone.
    s.add(p, m_strokeHalf);
    m_fillBounds = g.rect();
    m_strokeBounds = s.rect();
    m_hasPoints = true;
}

void Graphics::includeSegmentBounds(Point from, const gfx::Command& c) {
    // A curve can bulge past its ends without reaching its control point: from (0, 0) by (10, 20)
    // to (20, 0) the furthest y is 10. Both axes share one list, since any extra point lies on the
    // curve anyway.
    std::vector<double> ts;
    if (auto* q = std::get_if<gfx::CurveTo>(&c)) {
        quadExtrema(from.x, q->control.x, q->p.x, ts);
        quadExtrema(from.y, q->control.y, q->p.y, ts);
        for (double t : ts)
            includePoint(quadAt(from, q->control, q->p, t));
    } else if (auto* k = std::get_if<gfx::CubicTo>(&c)) {
        cubicExtrema(from.x, k->c1.x, k->c2.x, k->p.x, ts);
        cubicExtrema(from.y, k->c1.y, k->c2.y, k->p.y, ts);
        for (double t : ts)
            includePoint(cubicAt(from, k->c1, k->c2, k->p, t));
    }
    // moveTo adds nothing to the bounds, so each segment brings in its start as well as its end.
    includePoint(from);
    includePoint(endPoint(c, from));
}

void Graphics::moveTo(double x, double y) {
    m_pen = m_subpathStart = {x, y};
    if (m_filling) m_fillStart = m_pen;
    push(gfx::MoveTo{m_pen});
}

void Graphics::lineTo(double x, double y) {
    gfx::Command c = gfx::LineTo{{x, y}};
    // Runs before the pen moves, because m_pen is still the segment's start.
    includeSegmentBounds(m_pen, c);
    m_pen = {x, y};
    push(std::move(c));
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    gfx::Command c = gfx::CurveTo{{cx, cy}, {ax, ay}};
    includeSegmentBounds(m_pen, c);
    m_pen = {ax, ay};
    push(std::move(c));
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    cubic({c1x, c1y}, {c2x, c2y}, {ax, ay});
}

void Graphics::cubic(Point c1, Point c2, Point p) {
    gfx::Command c = gfx::CubicTo{c1, c2, p};
    includeSegmentBounds(m_pen, c);
    m_pen = p;
    push(std::move(c));
}

void Graphics::closePath() {
    m_pen = m_subpathStart;
    push(gfx::Close{});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // NaN stands for no separate height, and ew then serves for both.
    if (eh != eh) eh = ew;
    // ew and eh are full corner sizes, and a radius stops at half the side: w = 20 with ew = 50
    // gives rx = 10.
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    double kx = rx * kKappa, ky = ry * kKappa, r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubic({r - rx + kx, y}, {r, y + ry - ky}, {r, y + ry});
    lineTo(r, b - ry);
    cubic({r, b - ry + ky}, {r - rx + kx, b}, {r - rx, b});
    lineTo(x + rx, b);
    cubic({x + rx - kx, b}, {x, b - ry + ky}, {x, b - ry});
    lineTo(x, y + ry);
    cubic({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
    closePath();
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    // A radius of 50 puts the control points about 27.6 from the arc ends. The path starts at (cx
    // + rx, cy) and passes (cx, cy + ry) first.
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
    moveTo(cx + rx, cy);
    cubic({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    cubic({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    cubic({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    cubic({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    closePath();
}

// The line style goes too, so later segments have no stroke until lineStyle is called again.
void Graphics::clear() {
    m_commands.clear();
    m_fillBounds = m_strokeBounds = {};
    m_hasPoints = false;
    m_pen = m_subpathStart = {};
    m_strokeHalf = 0;
    m_filling = false;
    touched();
}

bool Graphics::hitTest(Point p) const {
    // Nothing drawn reaches beyond the stroke bounds, so most misses end here.
    const Rectangle& reach = m_strokeBounds;
    if (!m_hasPoints || p.x < reach.x || p.x > reach.right() || p.y < reach.y || p.y > reach.bottom())
        return false;
    // Fills: crossings of a ray to the right over every closed subpath of one fill.
    bool filling = false;
    FillRule rule = FillRule::EvenOdd;
    int winding = 0, crossings = 0;
    Point pen, start, subpathStart;
    double strokeHalf = 0;
    std::vector<Point> pts;

    auto edge = [&](Point a, Point b) {
        // An end level with p counts as being on the smaller y side, so a path running through a
        // corner there crosses once. A horizontal edge never passes, which keeps the division
        // below from zero.
        if ((a.y <= p.y) != (b.y <= p.y)) {
            double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > p.x) {
                ++crossings;
                winding += b.y > a.y ? 1 : -1;
            }
        }
    };
    auto closeSubpath = [&] {
        // A fill is closed even when its path is not. This implied edge has no stroke, unlike the
        // one from an explicit Close.
        if (filling) edge(pen, start);
    };
    auto finishFill = [&] {
        closeSubpath();
        // Inside the inner of two nested rectangles drawn the same way there are 2 crossings, a
        // hole under even-odd, but winding is 2, which counts as filled otherwise.
        bool inside = rule == FillRule::EvenOdd ? (crossings & 1) : winding != 0;
        crossings = winding = 0;
        return inside;
    };

    for (const auto& c : m_commands) {
        if (auto* l = std::get_if<gfx::SetLine>(&c)) {
            strokeHalf = l->style.hasStroke() ? std::max(l->style.thickness, 1.0) / 2 : 0;
        } else if (auto* f = std::get_if<gfx::BeginFill>(&c)) {
            // Each fill is judged alone, so overlapping fills do not cancel out. Colour and alpha
            // are not looked at, so a fill with alpha 0 is hit too.
            if (filling && finishFill()) return true;
            filling = true;
            rule = f->style.rule;
            start = pen;
        } else if (std::holds_alternative<gfx::EndFill>(c)) {
            if (filling && finishFill()) return true;
            filling = false;
        } else if (auto* m = std::get_if<gfx::MoveTo>(&c)) {
            // The counts carry on over a move, so a later subpath can cut a hole in the same fill.
            closeSubpath();
            pen = start = m->p;
            subpathStart = m->p;
        } else if (std::holds_alternative<gfx::Close>(c)) {
            if (filling) edge(pen, subpathStart);
            if (strokeHalf > 0 && segmentDistance(p, pen, subpathStart) <= strokeHalf) return true;
            pen = subpathStart;
        } else {
            pts.clear();
            flatten(pen, c, pts);
            Point a = pen;
            for (Point b : pts) {
                if (filling) edge(a, b);
                if (strokeHalf > 0 && segmentDistance(p, a, b) <= strokeHalf) return true;
                a = b;
            }
            pen = endPoint(c, pen);
        }
    }
    // A fill still open at the end of the list is tested like a finished one.
    return filling && finishFill();
}

} // namespace rt
