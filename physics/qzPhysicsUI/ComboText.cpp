// Text forms of the drop-down list; see ComboText.h.
#include "physics/qzPhysicsUI/ComboText.h"

namespace qzPhysicsUI::combo {

namespace {
std::string bold(std::string_view html) { return "<b>" + std::string(html) + "</b>"; }
} // namespace

std::string escapeHtml(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    // One pass over the input, so the "&" of an entity just written is not escaped again: "a<b"
    // becomes "a&lt;b".
    for (char c : plain) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string rowHtml(const ComboCopy& copy, std::string_view label) {
    // The label is already HTML and goes in unescaped, keeping its markup.
    return copy.rowText == RowText::BoldLabel ? bold(label) : std::string(label);
}

std::string displayHtml(const ComboCopy& copy, std::string_view label, std::string_view rowPlainText) {
    switch (copy.displayText) {
    case DisplayText::Label:
        return std::string(label);
    case DisplayText::BoldLabel:
        return bold(label);
    case DisplayText::RowText:
        // In plain text a "<" is a literal character, so it must be escaped before it is shown as
        // HTML.
        return escapeHtml(rowPlainText);
    case DisplayText::BoldRowText:
        // Escaping comes first; the other way round, the bold tags themselves would appear as
        // text.
        return bold(escapeHtml(rowPlainText));
    }
    return std::string(label);
}

} // namespace qzPhysicsUI::combo
