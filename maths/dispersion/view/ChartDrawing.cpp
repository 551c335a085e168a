// The charts' drawing helpers; see ChartDrawing.h.
#include "maths/dispersion/view/ChartDrawing.h"

#include "maths/dispersion/view/Diagram.h"
#include "maths/qzMath/Config.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace dispersion::chart {

namespace {

// Supplies the axes, grids, labels and discs the charts are drawn with. An axis function puts the
// optional grid into a shape of its own, then the line and ticks into a second shape above it, and
// adds each label as a separate text child. Both take positions, mark lengths and labels from a
// finished ScaleAxis and compute no scale values themselves.
constexpr double kLabelSize = 14;
constexpr double kLabelGap = 12; // a label's top below the horizontal axis
constexpr double kLabelRight = 11;

std::shared_ptr<rt::Shape> addShape(rt::Sprite& container) {
    auto shape = std::make_shared<rt::Shape>();
    container.addChild(shape);
    return shape;
}

} // namespace

std::string langText(const std::string& key) {
    // The lookup uses find so that an unknown key adds no entry to the shared table; such a key
    // gives an empty text.
    const auto found = qzMath::Config::lang.find(key);
    return found == qzMath::Config::lang.end() ? std::string() : found->second;
}

std::shared_ptr<rt::TextField> embeddedText(const std::string& text, const std::string& family, double size,
                                            std::uint32_t colour) {
    auto field = Diagram::createText(text, family, size, colour);
    // This is set before the field is returned, so callers measure its width and height with the
    // final font setting.
    field->setEmbedFonts(true);
    return field;
}

// The field's current size is used, so its text and font must be set beforehand. A field 40 wide
// centred at x = 100 starts at 80.
void centreAt(rt::TextField& field, double x, double y) {
    field.setX(x - field.width() / 2);
    field.setY(y - field.height() / 2);
}

void disc(rt::Graphics& g, double x, double y, double radius, std::uint32_t colour) {
    // Without arguments this turns the outline off, and it stays off after the call; a caller that
    // goes on drawing lines must set a style again.
    g.lineStyle();
    g.beginFill(colour);
    g.drawCircle(x, y, radius);
    g.endFill();
}

void horizontalAxis(rt::Sprite& container, const ScaleAxis& axis, double y, bool grid, double gridTop) {
    if (grid) {
        // The reference stays valid after the temporary pointer is gone because the container
        // holds the shape as its child.
        auto& g = addShape(container)->graphics();
        g.lineStyle(kLine, kGrid, kGridAlpha);
        // Only labelled ticks, the major ones, get a grid line.
        for (const ScaleTick& tick : axis.ticks)
            if (!tick.label.empty()) {
                g.moveTo(tick.position, y);
                g.lineTo(tick.position, gridTop);
            }
    }
    auto& g = addShape(container)->graphics();
    g.lineStyle(kLine, kAxis);
    g.moveTo(axis.lineFrom, y);
    g.lineTo(axis.lineTo, y);
    const std::string font = langText("font1");
    for (const ScaleTick& tick : axis.ticks) {
        // The first tick has mark 0 and is skipped; it lies where the axis line begins.
        if (tick.mark <= 0) continue;
        g.moveTo(tick.position, y);
        g.lineTo(tick.position, y + tick.mark);
        if (tick.label.empty()) continue;
        auto label = embeddedText(tick.label, font, kLabelSize, kAxis);
        label->setX(tick.position - label->width() / 2);
        label->setY(y + kLabelGap);
        container.addChild(label);
    }
}

void verticalAxis(rt::Sprite& container, const ScaleAxis& axis, double x, double bottom, bool grid,
                  double gridRight) {
    if (grid) {
        auto& g = addShape(container)->graphics();
        g.lineStyle(kLine, kGrid, kGridAlpha);
        for (const ScaleTick& tick : axis.ticks)
            if (!tick.label.empty()) {
                // Tick positions count upward from bottom while y grows downward: with bottom 400,
                // position 50 is drawn at y = 350.
                g.moveTo(x, bottom - tick.position);
                g.lineTo(gridRight, bottom - tick.position);
            }
    }
    auto& g = addShape(container)->graphics();
    g.lineStyle(kLine, kAxis);
    g.moveTo(x, bottom - axis.lineFrom);
    g.lineTo(x, bottom - axis.lineTo);
    const std::string font = langText("font1");
    for (const ScaleTick& tick : axis.ticks) {
        if (tick.mark <= 0) continue;
        const double y = bottom - tick.position;
        g.moveTo(x, y);
        g.lineTo(x - tick.mark, y);
        if (tick.label.empty()) continue;
        auto label = embeddedText(tick.label, font, kLabelSize, kAxis);
        // Subtracting the width aligns labels on their right edge, so "5" and "100" both end 11
        // left of the axis, level with the tip of a major tick.
        label->setX(x - kLabelRight - label->width());
        label->setY(y - label->height() / 2);
        container.addChild(label);
    }
}

} // namespace dispersion::chart
