// Building paragraph layouts from formatted text and reading their lines.
#include "runtime/text/TextLayout.h"

#include "runtime/text/TextEngine.h"
#include "runtime/text/Utf8.h"

#include <algorithm>

namespace rt {

namespace {

// Turns formatted text into one Pango layout per paragraph and a flat list of lines across all of
// them, then answers position queries from that list. The constructor does all the building; the
// queries only read. Callers use code point indices over the whole text while Pango uses byte
// offsets within a paragraph, so each crossing converts between the two. Pango is not told the
// alignment: lineX works it out from the area width, and callers add it when drawing.
guint16 channel(uint32_t rgb, int shift) { return static_cast<guint16>(((rgb >> shift) & 0xFF) * 257); }

// The range is half-open and in UTF-8 bytes. The list takes ownership of the attribute, so the
// caller must not free it or insert it twice.
void insertAttr(PangoAttrList* list, PangoAttribute* attr, int byteBegin, int byteEnd) {
    attr->start_index = static_cast<guint>(byteBegin);
    attr->end_index = static_cast<guint>(byteEnd);
    pango_attr_list_insert(list, attr);
}

FontDescriptionPtr describe(const TextFormat& f) {
    FontDescriptionPtr d(pango_font_description_new());
    pango_font_description_set_family(d.get(), TextEngine::familyList(f.font.value_or("")).c_str());
    // Pango sizes are integers in units of 1/PANGO_SCALE, so 12 becomes 12288. Sizes below 1 are
    // raised to 1.
    pango_font_description_set_size(d.get(),
                                    static_cast<gint>(std::max(1.0, f.size.value_or(12)) * PANGO_SCALE));
    pango_font_description_set_weight(d.get(),
                                      f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d.get(),
                                     f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

void addRun(PangoAttrList* list, const TextFormat& f, int b, int e) {
    FontDescriptionPtr d = describe(f);
    // The attribute keeps its own copy of the description, so d may be freed on return.
    insertAttr(list, pango_attr_font_desc_new(d.get()), b, e);
    uint32_t c = f.color.value_or(0);
    insertAttr(list, pango_attr_foreground_new(channel(c, 16), channel(c, 8), channel(c, 0)), b, e);
    if (f.underline.value_or(false)) insertAttr(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b, e);
    double spacing = f.letterSpacing.value_or(0);
    if (spacing != 0)
        insertAttr(list, pango_attr_letter_spacing_new(static_cast<int>(spacing * PANGO_SCALE)), b, e);
}

} // namespace

TextLayout::TextLayout(const FormattedText& text, double wrapWidth, const TextFormat& emptyFormat)
    : m_wrapWidth(wrapWidth) {
    PangoContext* context = TextEngine::shared().context();
    const std::u32string& chars = text.chars();
    double y = 0;
    size_t start = 0;
    // The end test comes after the body, so empty text still gives one paragraph and one line,
    // which callers rely on. "ab\n" gives 0..2 and then the empty 3..3, the line a caret behind
    // the final break stands on.
    while (true) {
        size_t end = text.paragraphEnd(start);
        TextParagraph para;
        para.begin = start;
        para.utf8 = utf32ToUtf8(std::u32string_view(chars).substr(start, end - start));
        // Paragraph properties come from its first character (its break when it is empty).
        TextFormat pf = start < chars.size() ? text.formatAt(start)
                        : !chars.empty()     ? text.formatAt(chars.size() - 1)
                                             : emptyFormat;
        para.layout.reset(pango_layout_new(context));
        PangoLayout* layout = para.layout.get();
        FontDescriptionPtr base = describe(pf);
        // The base font gives an empty paragraph its line height, as it has no runs to set one.
        pango_layout_set_font_description(layout, base.get());
        pango_layout_set_text(layout, para.utf8.data(), static_cast<int>(para.utf8.size()));
        AttrListPtr attrs(pango_attr_list_new());
        int byte = 0;
        for (size_t i = start; i < end;) {
            size_t j = i + 1;
            while (j < end && text.sameFormat(i, j))
                ++j;
            // Runs are found by code point but attributes need bytes, so each run is measured in
            // UTF-8: "é" is one index and two bytes.
            int runBytes = static_cast<int>(utf32ToUtf8(std::u32string_view(chars).substr(i, j - i)).size());
            addRun(attrs.get(), text.formatAt(i), byte, byte + runBytes);
            byte += runBytes;
            i = j;
        }
        pango_layout_set_attributes(layout, attrs.get());
        double leading = pf.leading.value_or(0);
        pango_layout_set_spacing(layout, static_cast<int>(leading * PANGO_SCALE));
        // Without a wrap width Pango's own default stays, and lines end only at paragraph ends.
        // With one, a word too long for a line is broken inside.
        if (wrapWidth > 0) {
            pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_justify(layout, pf.align == TextFormatAlign::Justify);
        }
        m_unknownGlyphs += pango_layout_get_unknown_glyphs_count(layout);

        LayoutIterPtr it(pango_layout_get_iter(layout));
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(it.get(), nullptr, &logical);
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it.get());
            TextLine tl;
            tl.paragraph = m_paragraphs.size();
            // The line belongs to the paragraph's PangoLayout and is borrowed here. It stays valid
            // when para is moved into m_paragraphs below, because only the owning pointer moves.
            tl.line = line;
            // start_index is a byte offset within the paragraph. For a paragraph starting at 3
            // with the text "éa", byte 2 is character 1, so the index is 4.
            tl.begin =
                start + g_utf8_pointer_to_offset(para.utf8.data(), para.utf8.data() + line->start_index);
            tl.end = start + g_utf8_pointer_to_offset(para.utf8.data(),
                                                      para.utf8.data() + line->start_index + line->length);
            tl.y = y + pango_units_to_double(logical.y);
            tl.height = pango_units_to_double(logical.height);
            // Pango gives the baseline from the top of the layout; taking off the line's own top
            // makes it relative to the line.
            tl.baseline = pango_units_to_double(pango_layout_iter_get_baseline(it.get())) -
                          pango_units_to_double(logical.y);
            tl.width = pango_units_to_double(logical.width);
            tl.leading = leading;
            tl.align = pf.align.value_or(TextFormatAlign::Left);
            m_textWidth = std::max(m_textWidth, tl.width);
            m_lines.push_back(tl);
        } while (pango_layout_iter_next_line(it.get()));
        int layoutHeight = 0;
        pango_layout_get_size(layout, nullptr, &layoutHeight);
        m_textHeight = y + pango_units_to_double(layoutHeight);
        // Pango puts spacing only between lines of one layout, so the gap to the next paragraph is
        // added here. m_textHeight leaves it out, so no leading follows the last line.
        y = m_textHeight + leading;
        m_paragraphs.push_back(std::move(para));
        if (end >= chars.size()) break;
        start = end + 1;
    }
}

double TextLayout::lineX(size_t line, double areaWidth) const {
    const TextLine& l = m_lines[line];
    // Negative when the line is wider than the area: a centred line of 120 in an area of 100
    // starts at -10 and sticks out equally on both sides.
    double room = areaWidth - l.width;
    switch (l.align) {
    case TextFormatAlign::Center:
        return room / 2;
    case TextFormatAlign::Right:
        return room;
    case TextFormatAlign::Left:
    case TextFormatAlign::Justify:
        return 0;
    }
    return 0;
}

size_t TextLayout::lineOfIndex(size_t index) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const TextLine& l = m_lines[i];
        bool lastOfParagraph = i + 1 == m_lines.size() || m_lines[i + 1].paragraph != l.paragraph;
        if (index >= l.begin && (index < l.end || (lastOfParagraph && index <= l.end))) return i;
    }
    return m_lines.empty() ? 0 : m_lines.size() - 1;
}

int TextLayout::byteInParagraph(const TextParagraph& p, size_t index) const {
    // Taking the minimum first keeps the unsigned subtraction from wrapping; an index before the
    // paragraph gives offset 0, and one behind it is cut to the paragraph's length below.
    size_t offset = index - std::min(index, p.begin);
    glong chars = g_utf8_strlen(p.utf8.data(), static_cast<gssize>(p.utf8.size()));
    offset = std::min<size_t>(offset, static_cast<size_t>(chars));
    return static_cast<int>(g_utf8_offset_to_pointer(p.utf8.data(), static_cast<glong>(offset)) -
                            p.utf8.data());
}

double TextLayout::xInLine(size_t line, size_t index) const {
    const TextLine& l = m_lines[line];
    int x = 0;
    // FALSE asks for the leading edge of the character, which is where a caret before it stands.
    pango_layout_line_index_to_x(l.line, byteInParagraph(m_paragraphs[l.paragraph], index), FALSE, &x);
    return pango_units_to_double(x);
}

size_t TextLayout::indexAt(double x, double y, double areaWidth) const {
    if (m_lines.empty()) return 0;
    size_t line = 0;
    // A y above the text picks the first line and one below it the last. Any gap between two lines
    // counts to the upper one.
    while (line + 1 < m_lines.size() && y >= m_lines[line + 1].y)
        ++line;
    const TextLine& l = m_lines[line];
    const TextParagraph& p = m_paragraphs[l.paragraph];
    int byte = 0, trailing = 0;
    pango_layout_line_x_to_index(l.line, pango_units_from_double(x - lineX(line, areaWidth)), &byte,
                                 &trailing);
    // trailing is 0 on the leading half of a character and otherwise the step past it, so a press
    // lands on the nearer edge.
    size_t index = p.begin + g_utf8_pointer_to_offset(p.utf8.data(), p.utf8.data() + byte) + trailing;
    return std::clamp(index, l.begin, l.end);
}

} // namespace rt
