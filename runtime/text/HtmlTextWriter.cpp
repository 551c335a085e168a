// Serialising formatted text to the HTML subset.
#include "runtime/text/HtmlTextWriter.h"

#include "runtime/text/Utf8.h"

#include <cstdio>

namespace rt {

namespace {

// Turns formatted text into markup one paragraph at a time, and within a paragraph one run of
// equal format at a time. openRun and closeRun must get the same format, so that the tags they
// write pair up. Line breaks are not written as characters: the paragraph elements stand for them.
// Text and font names pass through escapeInto, so neither can break the markup around it.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

const char* alignName(TextFormatAlign a) {
    switch (a) {
    case TextFormatAlign::Center:
        return "center";
    case TextFormatAlign::Right:
        return "right";
    case TextFormatAlign::Justify:
        return "justify";
    case TextFormatAlign::Left:
        break;
    }
    return "left";
}

void escapeInto(std::string& out, char32_t c, bool attribute) {
    switch (c) {
    case U'&':
        out += "&amp;";
        return;
    case U'<':
        out += "&lt;";
        return;
    case U'>':
        out += "&gt;";
        return;
    case U'"':
        // Attribute values are written between double quotes, so a quote needs escaping there but
        // not in text.
        if (attribute) {
            out += "&quot;";
            return;
        }
        break;
    default:
        break;
    }
    appendUtf8(out, c);
}

void openRun(std::string& out, const TextFormat& f) {
    char color[16];
    // The mask and the padding give exactly six digits, a form that parseHtmlColor accepts: 0xFF
    // becomes "#0000FF".
    std::snprintf(color, sizeof color, "#%06X", f.color.value_or(0) & 0xFFFFFF);
    out += "<font face=\"";
    for (char32_t c : utf8ToUtf32(f.font.value_or("")))
        escapeInto(out, c, true);
    out += "\" size=\"" + number(f.size.value_or(12)) + "\" color=\"" + color + "\"";
    if (f.letterSpacing.value_or(0) != 0) out += " letterspacing=\"" + number(*f.letterSpacing) + "\"";
    out += ">";
    if (f.bold.value_or(false)) out += "<b>";
    if (f.italic.value_or(false)) out += "<i>";
    if (f.underline.value_or(false)) out += "<u>";
}

// Closes in the reverse of the order openRun uses, so the elements nest properly.
void closeRun(std::string& out, const TextFormat& f) {
    if (f.underline.value_or(false)) out += "</u>";
    if (f.italic.value_or(false)) out += "</i>";
    if (f.bold.value_or(false)) out += "</b>";
    out += "</font>";
}

} // namespace

std::string writeHtmlText(const FormattedText& text, const TextFormat& empty) {
    std::string out;
    const std::u32string& chars = text.chars();
    size_t start = 0;
    while (true) {
        size_t end = text.paragraphEnd(start);
        // An empty paragraph takes the format of its own '\n'. The one after a final '\n' has no
        // character, so it borrows that of the last.
        const TextFormat& pf = start < chars.size() ? text.formatAt(start)
                               : chars.empty()      ? empty
                                                    : text.formatAt(chars.size() - 1);
        double leading = pf.leading.value_or(0);
        if (leading != 0) out += "<textformat leading=\"" + number(leading) + "\">";
        out += std::string("<p align=\"") + alignName(pf.align.value_or(TextFormatAlign::Left)) + "\">";
        // The loop below writes nothing for an empty paragraph, so an empty run records its
        // format.
        if (start == end) {
            openRun(out, pf);
            closeRun(out, pf);
        }
        for (size_t i = start; i < end;) {
            size_t j = i + 1;
            while (j < end && text.sameFormat(i, j))
                ++j;
            const TextFormat& f = text.formatAt(i);
            openRun(out, f);
            for (size_t k = i; k < j; ++k)
                escapeInto(out, chars[k], false);
            closeRun(out, f);
            i = j;
        }
        out += "</p>";
        if (leading != 0) out += "</textformat>";
        // Tested after writing, so an empty text yields one paragraph, and "a\n" yields two, the
        // second empty.
        if (end >= chars.size()) break;
        start = end + 1;
    }
    return out;
}

} // namespace rt
