// The laid-out lines of a text field's content: one Pango layout per paragraph (paragraphs differ in
// alignment and leading), lines stacked top-down in text-area coordinates (the box minus its gutter).
// Alignment offsets are computed per line against the area width, so resizing an unwrapped field
// does not lay it out again.
#pragma once

#include "runtime/core/Rectangle.h"
#include "runtime/text/FormattedText.h"
#include "runtime/text/PangoHandles.h"

#include <string>
#include <vector>

namespace rt {

struct TextLine {
    size_t begin{0}; // code point range in the whole text, the line break excluded
    size_t end{0};
    size_t paragraph{0};
    PangoLayoutLine* line{nullptr}; // owned by the paragraph's layout
    double y{0};                    // top of the line
    double height{0};               // ascent + descent
    double baseline{0};             // from the line's top
    double width{0};                // logical width of the glyphs
    double leading{0};              // extra space below the line
    TextFormatAlign align{TextFormatAlign::Left};
};

struct TextParagraph {
    GObjectPtr<PangoLayout> layout;
    std::string utf8; // the paragraph's text without its break
    size_t begin{0};  // first code point in the whole text
};

class TextLayout {
public:
    // wrapWidth <= 0 lays out without wrapping; emptyFormat sizes the line of an empty text.
    TextLayout(const FormattedText& text, double wrapWidth, const TextFormat& emptyFormat);

    double wrapWidth() const { return m_wrapWidth; }
    const std::vector<TextLine>& lines() const { return m_lines; }
    const std::vector<TextParagraph>& paragraphs() const { return m_paragraphs; }
    double textWidth() const { return m_textWidth; }
    double textHeight() const { return m_textHeight; }
    // Characters no font of the fallback list could show.
    int unknownGlyphs() const { return m_unknownGlyphs; }

    // Horizontal offset of a line inside an area of this width.
    double lineX(size_t line, double areaWidth) const;
    // The line showing index (a wrap point belongs to the line it starts).
    size_t lineOfIndex(size_t index) const;
    // Caret x of index within its line, before alignment.
    double xInLine(size_t line, size_t index) const;
    // The index nearest a point of the text area.
    size_t indexAt(double x, double y, double areaWidth) const;

private:
    int byteInParagraph(const TextParagraph& p, size_t index) const;

    std::vector<TextParagraph> m_paragraphs;
    std::vector<TextLine> m_lines;
    double m_wrapWidth{0};
    double m_textWidth{0};
    double m_textHeight{0};
    int m_unknownGlyphs{0};
};

} // namespace rt
