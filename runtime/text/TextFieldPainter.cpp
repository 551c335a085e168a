// Cairo drawing of text fields from their cached layout.
#include "runtime/text/TextFieldPainter.h"

#include "runtime/text/CairoSave.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Paints a field from its box, scroll position, selection and cached layout, back to front:
// background, then each visible line with its selection behind the glyphs, then the caret, then
// the border. Lines and caret share one origin, chosen so that the top line of the scroll position
// lands just below the upper gutter. They are drawn in an inner scope that holds the clip to the
// box, and the border follows outside it. The box is read first because that settles auto-sizing.
constexpr uint32_t SELECTION_COLOR = 0xB4D5FE;

// Cairo takes channels from 0 to 1, so 0xFF8000 becomes 1, about 0.502 and 0.
void setColor(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

} // namespace

void drawTextField(cairo_t* cr, const TextField& field) {
    const Rectangle b = field.box();
    const TextLayout& layout = field.layout();
    const std::vector<TextLine>& lines = layout.lines();
    CairoSave saved(cr);
    if (field.background()) {
        setColor(cr, field.backgroundColor());
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        cairo_fill(cr);
    }

    {
        CairoSave clipped(cr);
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        cairo_clip(cr);
        const double area = b.width - 2 * TextField::GUTTER;
        const double visible = b.height - 2 * TextField::GUTTER;
        const size_t first = static_cast<size_t>(field.scrollV() - 1);
        const double originX = b.x + TextField::GUTTER;
        // Line positions count from the top of the text, so the first shown line's y is
        // subtracted. With the box at 0 and that line at 28 the origin is -26, which puts the line
        // at 2.
        const double originY = b.y + TextField::GUTTER - lines[first].y;
        const size_t selBegin = static_cast<size_t>(field.selectionBeginIndex());
        const size_t selEnd = static_cast<size_t>(field.selectionEndIndex());
        const bool showSelection = field.focused() && selBegin != selEnd;
        for (size_t i = first; i < lines.size(); ++i) {
            const TextLine& line = lines[i];
            // Tests the top of the line and not its bottom, so a line only partly in view is still
            // drawn and the clip cuts it.
            if (line.y - lines[first].y > visible) break;
            const double x = originX + layout.lineX(i, area);
            if (showSelection && selBegin <= line.end && selEnd > line.begin) {
                double x0 = layout.xInLine(i, std::max(selBegin, line.begin));
                double x1 = layout.xInLine(i, std::min(selEnd, line.end));
                if (selEnd > line.end) x1 += line.height / 4; // a selected line break shows as a sliver
                setColor(cr, SELECTION_COLOR);
                // In right-to-left text the later index can lie further left, hence the minimum
                // and the absolute width.
                cairo_rectangle(cr, x + std::min(x0, x1), originY + line.y, std::abs(x1 - x0), line.height);
                cairo_fill(cr);
            }
            // Pango draws a line from the left end of its baseline, not from its top. The runs
            // carry their own foreground colour, so the selection colour set above does not tint
            // them.
            cairo_move_to(cr, x, originY + line.y + line.baseline);
            pango_cairo_show_layout_line(cr, line.line);
        }
        if (field.focused() && field.type() == TextFieldType::Input && selBegin == selEnd) {
            const size_t caret = static_cast<size_t>(field.caretIndex());
            const size_t li = layout.lineOfIndex(caret);
            const TextLine& line = lines[li];
            const auto& content = field.content();
            // The caret takes the colour of the character after it, or of the last one at the end
            // of the text. Empty content needs its own branch because length() - 1 would wrap
            // around.
            uint32_t color = content.empty()
                                 ? field.defaultTextFormat().color.value_or(0)
                                 : content.formatAt(std::min(caret, content.length() - 1)).color.value_or(0);
            setColor(cr, color);
            double cx = originX + layout.lineX(li, area) + layout.xInLine(li, caret);
            cairo_rectangle(cr, std::round(cx), originY + line.y, 1, line.height);
            cairo_fill(cr);
        }
    }

    if (field.border()) {
        setColor(cr, field.borderColor());
        cairo_set_line_width(cr, 1);
        // A stroke is centred on its path, so the half-unit inset keeps a 1-wide border within the
        // box: for a width of 100 the path runs from 0.5 to 99.5.
        cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, std::max(0.0, b.width - 1), std::max(0.0, b.height - 1));
        cairo_stroke(cr);
    }
}

} // namespace rt
