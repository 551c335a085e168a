/*
 * Replays recorded drawing commands onto a cairo context, or reduces them to a single path.
 * Replay::run() sends each command to its on() overload; lines and curves go through segment(),
 * which appends them to the open fill's path and to the current stroke run. flush() paints what
 * has gathered when a fill begins or ends and once after the last command. Fill and stroke share
 * one pen but keep separate subpath starts, because either can begin in the middle of a subpath.
 * With an Outline set, painting only records, so no context is needed.
 */
#include "runtime/render/GraphicsPainter.h"

#include "runtime/core/Debug.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/CairoMatrix.h"
#include "runtime/text/CairoSave.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

// Gradient space spans -819.2..819.2 on both axes before the gradient's matrix.
constexpr double kGradientHalf = 819.2;

// The end point is p; c1 and c2 count only for Cubic, and cairo's close needs no point at all.
struct PathOp {
    enum class Kind { Move, Line, Cubic, Close } kind;
    Point p, c1, c2;
};

// A stretch of path in one line style. Its operations begin with a Move, so it can be stroked on
// its own.
struct StrokeRun {
    LineStyle style;
    std::vector<PathOp> ops;
};

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void appendPath(cairo_t* cr, const std::vector<PathOp>& ops) {
    for (const auto& op : ops) {
        switch (op.kind) {
        case PathOp::Kind::Move:
            cairo_move_to(cr, op.p.x, op.p.y);
            break;
        case PathOp::Kind::Line:
            cairo_line_to(cr, op.p.x, op.p.y);
            break;
        case PathOp::Kind::Cubic:
            cairo_curve_to(cr, op.c1.x, op.c1.y, op.c2.x, op.c2.y, op.p.x, op.p.y);
            break;
        case PathOp::Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

cairo_extend_t extendOf(SpreadMethod s) {
    switch (s) {
    case SpreadMethod::Reflect:
        return CAIRO_EXTEND_REFLECT;
    case SpreadMethod::Repeat:
        return CAIRO_EXTEND_REPEAT;
    case SpreadMethod::Pad:
        break;
    }
    return CAIRO_EXTEND_PAD;
}

// Sets the gradient as source; false when it cannot be drawn (no stops, singular matrix).
bool setGradientSource(cairo_t* cr, const Gradient& gr, const ColorTransform& ct) {
    // The three lists are read in step, so entries beyond the shortest are ignored.
    size_t n = std::min({gr.colors.size(), gr.alphas.size(), gr.ratios.size()});
    if (n == 0) {
        debug("Graphics: gradient fill without colours is not drawn");
        return false;
    }
    // Inverting such a matrix below would fail, so this case is settled first. It returns true:
    // the caller still fills, with a flat colour.
    if (!usableMatrix(gr.matrix)) {
        // A gradient squashed to nothing shows its last colour everywhere.
        Rgba c = transformedColor(gr.colors[n - 1], gr.alphas[n - 1], ct);
        debug("Graphics: gradient with a singular matrix drawn in its last colour");
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        return true;
    }
    PatternHandle pattern;
    if (gr.type == GradientType::Linear) {
        pattern.reset(cairo_pattern_create_linear(-kGradientHalf, 0, kGradientHalf, 0));
    } else {
        double focal = std::isfinite(gr.focalPointRatio) ? std::clamp(gr.focalPointRatio, -1.0, 1.0) : 0;
        // The inner circle has radius 0 and sits at the focal point: a ratio of 0.5 puts it at x =
        // 409.6, and 1 or -1 puts it on the outer circle's edge.
        pattern.reset(cairo_pattern_create_radial(focal * kGradientHalf, 0, 0, 0, 0, kGradientHalf));
    }
    for (size_t i = 0; i < n; ++i) {
        // Ratios run from 0 to 255 and cairo's offsets from 0 to 1, so 127.5 becomes 0.5.
        double ratio = std::isfinite(gr.ratios[i]) ? std::clamp(gr.ratios[i], 0.0, 255.0) / 255.0 : 0;
        Rgba c = transformedColor(gr.colors[i], gr.alphas[i], ct);
        cairo_pattern_add_color_stop_rgba(pattern.get(), ratio, c.r, c.g, c.b, c.a);
    }
    cairo_matrix_t pm = toCairo(gr.matrix);
    // The gradient's matrix leads from gradient space to the shape's space, but a cairo pattern
    // matrix leads from user space to pattern space, hence the inverse.
    cairo_matrix_invert(&pm);
    cairo_pattern_set_matrix(pattern.get(), &pm);
    cairo_pattern_set_extend(pattern.get(), extendOf(gr.spread));
    // cairo ties the pattern to the matrix in force at this call, so the caller must have set the
    // shape's matrix on the context already.
    cairo_set_source(cr, pattern.get());
    return true;
}

// What a replay that only looks draws: its fills and whether any line is stroked.
struct Outline {
    // The path and rule below are overwritten by each fill, so they describe the whole drawing
    // only when this is 1.
    int fills{0};
    bool stroked{false};
    std::vector<PathOp> path;
    FillRule rule{FillRule::NonZero};
};

class Replay {
public:
    Replay(cairo_t* cr, const Matrix& m, const ColorTransform& ct, PaintMode mode)
        : m_cr(cr), m_matrix(toCairo(m)), m_ct(ct), m_mode(mode) {}
    // Collects into outline instead of drawing.
    explicit Replay(Outline& outline)
        : m_cr(nullptr), m_matrix{}, m_mode(PaintMode::Coverage), m_outline(&outline) {}

    void run(const std::vector<gfx::Command>& commands) {
        for (const auto& c : commands)
            std::visit([this](const auto& cmd) { on(cmd); }, c);
        // Paints a last fill that no EndFill closed, and any strokes still waiting.
        flush();
    }

private:
    void on(const gfx::SetLine& s) {
        // Drops a run that received no path, as when two styles are set in a row. Runs with a path
        // stay until flush(), each in its own style.
        if (!m_strokes.empty() && m_strokes.back().ops.empty()) m_strokes.pop_back();
        m_line = s.style;
        if (m_line.hasStroke()) m_strokes.push_back({m_line, {}});
    }
    void on(const gfx::BeginFill& f) {
        // Must come before m_fill changes, since the path gathered so far belongs to the old fill.
        flush();
        m_fill = f.style;
        m_filling = f.style.kind != FillStyle::Kind::None;
    }
    void on(const gfx::EndFill&) {
        flush();
        m_filling = false;
    }
    void on(const gfx::MoveTo& m) {
        // A point that is not finite is dropped here and in the overloads below, leaving the pen
        // where it was; passing it on would put bad coordinates into cairo's path.
        if (!finite(m.p)) return;
        m_pen = m_subpathStart = m.p;
        if (m_filling) {
            m_fillPath.push_back({PathOp::Kind::Move, m.p, {}, {}});
            m_fillSubpathStart = m.p;
        }
        if (stroking()) {
            m_strokes.back().ops.push_back({PathOp::Kind::Move, m.p, {}, {}});
            m_strokeSubpathStart = m.p;
        }
    }
    void on(const gfx::Close&) {
        // The line back is added explicitly, so a fill or stroke that began partway still gets
        // this edge. With a start at (0,0) and a stroke begun at (10,0), the stroke runs on to
        // (0,0) but is not closed to (10,0).
        if (m_pen != m_subpathStart) segment({PathOp::Kind::Line, m_subpathStart, {}, {}});
        // Each path closes only when its own subpath began where the drawing's did.
        if (m_filling && !m_fillPath.empty() && m_fillSubpathStart == m_subpathStart)
            m_fillPath.push_back({PathOp::Kind::Close, m_subpathStart, {}, {}});
        // The emptiness test matters because the stored start outlives the run it came from: after
        // a flush it may still equal the drawing's start although the new run has no path.
        if (stroking() && !m_strokes.back().ops.empty() && m_strokeSubpathStart == m_subpathStart)
            m_strokes.back().ops.push_back({PathOp::Kind::Close, m_subpathStart, {}, {}});
    }
    void on(const gfx::LineTo& l) {
        if (!finite(l.p)) return;
        segment({PathOp::Kind::Line, l.p, {}, {}});
    }
    void on(const gfx::CurveTo& q) {
        if (!finite(q.p) || !finite(q.control)) return;
        // A quadratic is the cubic with controls two thirds of the way to its control point.
        Point c1 = m_pen + (q.control - m_pen) * (2.0 / 3.0);
        // From the pen at (0,0) through control (3,3) to (6,0), c1 is (2,2) and c2 is (4,2).
        Point c2 = q.p + (q.control - q.p) * (2.0 / 3.0);
        segment({PathOp::Kind::Cubic, q.p, c1, c2});
    }
    void on(const gfx::CubicTo& c) {
        if (!finite(c.p) || !finite(c.c1) || !finite(c.c2)) return;
        segment({PathOp::Kind::Cubic, c.p, c.c1, c.c2});
    }

    // Both tests are needed: after the line is switched off, finished runs still wait in
    // m_strokes, and the last of them must not grow.
    bool stroking() const { return m_line.hasStroke() && !m_strokes.empty(); }

    // Appends one operation to whichever paths are open. A path that is still empty first gets a
    // Move to the pen, so a fill or line style begun mid-drawing starts where the pen stands. The
    // pen must move last, since that Move needs its old position.
    void segment(const PathOp& op) {
        if (m_filling) {
            if (m_fillPath.empty()) {
                m_fillPath.push_back({PathOp::Kind::Move, m_pen, {}, {}});
                m_fillSubpathStart = m_pen;
            }
            m_fillPath.push_back(op);
        }
        if (stroking()) {
            auto& ops = m_strokes.back().ops;
            if (ops.empty()) {
                ops.push_back({PathOp::Kind::Move, m_pen, {}, {}});
                m_strokeSubpathStart = m_pen;
            }
            ops.push_back(op);
        }
        m_pen = op.p;
    }

    // Draws the fill collected so far, then the strokes drawn with it, so strokes lie on top.
    void flush() {
        // A path of one operation is only a Move and paints nothing, so it does not count as a
        // fill in an Outline either.
        if (m_filling && m_fillPath.size() > 1) fillPath();
        m_fillPath.clear();
        for (const auto& run : m_strokes)
            if (run.ops.size() > 1) strokePath(run);
        m_strokes.clear();
        // The line style outlasts the flush, so a fresh run is opened for it; without one,
        // stroking() would be false and later segments would lose their line.
        if (m_line.hasStroke()) m_strokes.push_back({m_line, {}});
    }

    void fillPath() {
        if (m_outline) {
            ++m_outline->fills;
            m_outline->path = m_fillPath;
            m_outline->rule = m_fill.rule;
            return;
        }
        cairo_new_path(m_cr);
        // Replaces the context's matrix instead of adding to it, so m_matrix has to be the
        // complete transform. It must be set before the path is appended, because cairo transforms
        // points as they are added.
        cairo_set_matrix(m_cr, &m_matrix);
        appendPath(m_cr, m_fillPath);
        bool ok = true;
        // Coverage paints opaque black whatever the fill's colour or alpha, so a fully transparent
        // fill still covers its area.
        if (m_mode == PaintMode::Coverage) {
            cairo_set_source_rgba(m_cr, 0, 0, 0, 1);
        } else if (m_fill.kind == FillStyle::Kind::Solid) {
            Rgba c = transformedColor(m_fill.color, m_fill.alpha, m_ct);
            cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
        } else {
            ok = setGradientSource(m_cr, m_fill.gradient, m_ct);
        }
        cairo_set_fill_rule(m_cr, m_fill.rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                   : CAIRO_FILL_RULE_WINDING);
        if (ok) cairo_fill(m_cr);
        // cairo_fill clears the path itself; this clears it when the fill was skipped, so it
        // cannot leak into later drawing.
        cairo_new_path(m_cr);
    }

    void strokePath(const StrokeRun& run) {
        if (m_outline) {
            m_outline->stroked = true;
            return;
        }
        const LineStyle& s = run.style;
        cairo_new_path(m_cr);
        cairo_set_matrix(m_cr, &m_matrix);
        appendPath(m_cr, run.ops);
        if (m_mode == PaintMode::Coverage) {
            cairo_set_source_rgba(m_cr, 0, 0, 0, 1);
        } else {
            Rgba c = transformedColor(s.color, s.alpha, m_ct);
            cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
        }
        cairo_set_line_cap(m_cr, s.caps == CapsStyle::None     ? CAIRO_LINE_CAP_BUTT
                                 : s.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                               : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cr, s.joints == JointStyle::Miter   ? CAIRO_LINE_JOIN_MITER
                                  : s.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                  : CAIRO_LINE_JOIN_ROUND);
        // Values below 1 are raised to 1, and one that is not finite becomes 3.
        cairo_set_miter_limit(m_cr, std::isfinite(s.miterLimit) ? std::max(1.0, s.miterLimit) : 3);
        if (s.thickness <= 0 || !std::isfinite(s.thickness)) {
            // Thickness 0 is a hairline: one device pixel whatever the scale. The path is already in
            // device space, so the width is taken in device units.
            cairo_identity_matrix(m_cr);
            cairo_set_line_width(m_cr, 1);
        } else {
            cairo_set_line_width(m_cr, s.thickness);
        }
        cairo_stroke(m_cr);
    }

    cairo_t* m_cr;
    cairo_matrix_t m_matrix;
    ColorTransform m_ct;
    PaintMode m_mode;
    FillStyle m_fill;
    bool m_filling{false};
    LineStyle m_line;
    Point m_pen;
    Point m_subpathStart;
    Point m_fillSubpathStart;
    Point m_strokeSubpathStart;
    std::vector<PathOp> m_fillPath;
    std::vector<StrokeRun> m_strokes;
    // Not owned; when set, fillPath() and strokePath() return before they touch m_cr, which is
    // null in that case.
    Outline* m_outline{nullptr};
};

} // namespace

void paintGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                   PaintMode mode) {
    if (g.empty()) return;
    // Restores the matrix, source and line settings changed by the replay. The context's current
    // path is not part of cairo's saved state, so a path the caller had begun is lost once
    // something is painted.
    CairoSave saved(cr);
    Replay(cr, m, ct, mode).run(g.commands());
}

// Puts the path of the drawing on the context, for the caller to use, when the drawing is exactly
// one fill with no stroke. On true, the new path, matrix and fill rule stay on the context, so a
// caller that needs the old state must save it. On false the context is untouched. The fill's
// colour and alpha play no part.
bool setFillOutline(cairo_t* cr, const Graphics& g, const Matrix& m) {
    Outline outline;
    Replay(outline).run(g.commands());
    if (outline.fills != 1 || outline.stroked) return false;
    cairo_matrix_t cm = toCairo(m);
    cairo_new_path(cr);
    cairo_set_matrix(cr, &cm);
    appendPath(cr, outline.path);
    cairo_set_fill_rule(cr, outline.rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                              : CAIRO_FILL_RULE_WINDING);
    return true;
}

} // namespace rt
