// The vector drawing API of shapes and sprites, recorded as commands that the renderer replays.
// Bounds are kept exact (curve extrema included) as commands are added.
#pragma once

#include "runtime/core/Matrix.h"
#include "runtime/core/Rectangle.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace rt {

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Miter, Bevel };
enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class FillRule { EvenOdd, NonZero };

struct LineStyle {
    double thickness{std::numeric_limits<double>::quiet_NaN()}; // NaN: no stroke
    uint32_t color{0};
    double alpha{1};
    CapsStyle caps{CapsStyle::Round};
    JointStyle joints{JointStyle::Round};
    double miterLimit{3};
    bool hasStroke() const { return thickness == thickness; }
};

struct Gradient {
    GradientType type{GradientType::Linear};
    std::vector<uint32_t> colors;
    std::vector<double> alphas;
    std::vector<double> ratios; // 0..255
    // Maps the unit gradient box (-819.2..819.2 on both axes) into shape space.
    Matrix matrix;
    SpreadMethod spread{SpreadMethod::Pad};
    double focalPointRatio{0};
    // The matrix that places the gradient box over a rectangle, as drawing tools compute it.
    static Matrix box(double width, double height, double rotationRadians = 0, double tx = 0, double ty = 0);
};

struct FillStyle {
    enum class Kind { None, Solid, Gradient } kind{Kind::None};
    uint32_t color{0};
    double alpha{1};
    Gradient gradient;
    FillRule rule{FillRule::EvenOdd};
};

namespace gfx {
struct SetLine {
    LineStyle style;
};
struct BeginFill {
    FillStyle style;
};
struct EndFill {};
struct MoveTo {
    Point p;
};
struct LineTo {
    Point p;
};
struct CurveTo {
    Point control;
    Point p;
}; // quadratic
struct CubicTo {
    Point c1;
    Point c2;
    Point p;
};
// Back to the start of the subpath, which closes it: a stroke joins there instead of taking caps.
struct Close {};
using Command = std::variant<SetLine, BeginFill, EndFill, MoveTo, LineTo, CurveTo, CubicTo, Close>;
} // namespace gfx

class Graphics {
public:
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0,
                   double alpha = 1, CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   double miterLimit = 3);
    void beginFill(uint32_t color, double alpha = 1, FillRule rule = FillRule::EvenOdd);
    void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix& matrix = {},
                           SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0,
                           FillRule rule = FillRule::EvenOdd);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through one control point.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y, double anchorX,
                      double anchorY);
    // Ends the subpath with a line back to where it began; a path that merely ends there stays open.
    void closePath();
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    const std::vector<gfx::Command>& commands() const { return m_commands; }
    bool empty() const { return m_commands.empty(); }
    // Bounds of what is filled or stroked; withStrokes adds half of each stroke's thickness.
    Rectangle bounds(bool withStrokes) const { return withStrokes ? m_strokeBounds : m_fillBounds; }
    // Whether a point in shape space lies on a fill (by its fill rule) or on a stroke.
    bool hitTest(Point p) const;
    // Bumps on every change; observers use it to know a redraw is due.
    uint64_t version() const { return m_version; }
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    void push(gfx::Command c);
    void includePoint(Point p);
    void includeSegmentBounds(Point from, const gfx::Command& c);
    void touched();
    void cubic(Point c1, Point c2, Point p);

    std::vector<gfx::Command> m_commands;
    Rectangle m_fillBounds;
    Rectangle m_strokeBounds;
    Point m_pen;
    Point m_subpathStart;
    bool m_hasPoints{false};
    double m_strokeHalf{0};
    bool m_filling{false};
    Point m_fillStart;
    uint64_t m_version{0};
    std::function<void()> m_changed;
};

} // namespace rt
