/*
 * Sends diagnostic lines to a replaceable sink and turns arbitrary text into a bounded,
 * single-line quotation for them.
 */
#include "runtime/core/Debug.h"

#include <cstdio>
#include <string>

namespace rt {

namespace {
// A function-local static is built on first use, so lines written during static initialisation
// find it ready.
DebugSink& sink() {
    static DebugSink s;
    return s;
}
} // namespace

void debug(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::string text(line);
    text += '\n';
    std::fputs(text.c_str(), stderr);
}

std::string quoted(std::string_view text, std::size_t limit) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string body;
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t taken = 1;
        if (c < 0x20 || c == 0x7F) {
            // The two hex digits are the high and low half of the byte: 0x0A becomes \x0a.
            piece = {'\\', 'x', hex[c >> 4], hex[c & 0xF]};
        } else if (c == '"' || c == '\\') {
            piece = {'\\', static_cast<char>(c)};
        } else {
            // A multi-byte character is taken whole or not at all.
            std::size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            // Stops at the first byte that is no continuation byte, so a truncated sequence does
            // not swallow the character after it.
            while (taken < length && i + taken < text.size() &&
                   (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
                ++taken;
            piece = text.substr(i, taken);
        }
        // The limit counts bytes after escaping, without the quotes and dots. Whole pieces are
        // added, so an escape is never split.
        if (body.size() + piece.size() > limit) break;
        body += piece;
        i += taken;
    }
    return '"' + body + (i < text.size() ? "\"..." : "\"");
}

DebugSink setDebugSink(DebugSink s) {
    DebugSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

} // namespace rt
