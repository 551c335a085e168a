// Text with one resolved format per character, the model a text field edits and lays out.
// Formats are interned: characters hold an index into a small table of distinct formats.
#pragma once

#include "runtime/text/TextFormat.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class FormattedText {
public:
    size_t length() const { return m_chars.size(); }
    bool empty() const { return m_chars.empty(); }
    const std::u32string& chars() const { return m_chars; }
    std::string utf8() const;

    // The resolved format of character i (every property set).
    const TextFormat& formatAt(size_t i) const { return m_formats[m_formatIndex[i]]; }
    // Whether characters a and b share one format.
    bool sameFormat(size_t a, size_t b) const { return m_formatIndex[a] == m_formatIndex[b]; }

    void assign(std::u32string_view text, const TextFormat& resolved);
    void append(std::u32string_view text, const TextFormat& resolved);
    // Replaces [begin, end) by text in one resolved format.
    void replace(size_t begin, size_t end, std::u32string_view text, const TextFormat& resolved);
    void erase(size_t begin, size_t end);
    // Sets the properties `format` sets on [begin, end); paragraph properties on whole paragraphs.
    void applyFormat(const TextFormat& format, size_t begin, size_t end);
    // Properties shared by every character of [begin, end) (a non-empty range).
    TextFormat commonFormat(size_t begin, size_t end) const;

    // The paragraph around index i: [start, end) where end is its '\n' or the text's end.
    size_t paragraphStart(size_t i) const;
    size_t paragraphEnd(size_t i) const;

private:
    uint32_t intern(const TextFormat& resolved);

    std::u32string m_chars;
    std::vector<uint32_t> m_formatIndex;
    std::vector<TextFormat> m_formats;
    std::unordered_multimap<std::size_t, uint32_t> m_formatsByHash; // index into m_formats by hash
};

} // namespace rt
