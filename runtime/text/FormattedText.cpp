// Editing and formatting of per-character formatted text.
#include "runtime/text/FormattedText.h"

#include "runtime/text/Utf8.h"

#include <algorithm>
#include <functional>

namespace rt {

// Text is held as two parallel arrays, code points and format indexes, which every edit must keep
// at the same length. assign and append both go through replace, while erase cuts the two arrays
// itself. Formats enter the table through intern, which gives equal formats one index, so
// sameFormat can compare indexes instead of formats. Table entries stay, even when no character
// uses them any more, until assign empties the table.
std::string FormattedText::utf8() const { return utf32ToUtf8(m_chars); }

namespace {

std::size_t hashOf(const TextFormat& f) {
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    // An unset property mixes in 0 and a set one its hash plus 1, so unset and false differ. A
    // collision does no harm, because intern compares the formats themselves.
    auto opt = [&mix](const auto& o) { mix(o ? std::hash<std::decay_t<decltype(*o)>>{}(*o) + 1 : 0); };
    opt(f.font);
    opt(f.size);
    opt(f.color);
    opt(f.bold);
    opt(f.italic);
    opt(f.underline);
    opt(f.align);
    opt(f.leading);
    opt(f.letterSpacing);
    return h;
}

} // namespace

uint32_t FormattedText::intern(const TextFormat& resolved) {
    // Looked up by hash: a text may hold many thousands of distinct formats.
    std::size_t hash = hashOf(resolved);
    auto [from, to] = m_formatsByHash.equal_range(hash);
    for (auto it = from; it != to; ++it)
        if (m_formats[it->second] == resolved) return it->second;
    // Growing the table may move it, so a reference from formatAt must not be held across a call
    // that can add a format.
    m_formats.push_back(resolved);
    auto index = static_cast<uint32_t>(m_formats.size() - 1);
    m_formatsByHash.emplace(hash, index);
    return index;
}

void FormattedText::assign(std::u32string_view text, const TextFormat& resolved) {
    m_chars.clear();
    m_formatIndex.clear();
    m_formats.clear();
    m_formatsByHash.clear();
    append(text, resolved);
}

void FormattedText::append(std::u32string_view text, const TextFormat& resolved) {
    replace(m_chars.size(), m_chars.size(), text, resolved);
}

void FormattedText::replace(size_t begin, size_t end, std::u32string_view text, const TextFormat& resolved) {
    // Clamping end first and begin to it turns a range past the text into an insertion at its end:
    // with 5 characters, [7, 9) becomes [5, 5).
    end = std::min(end, m_chars.size());
    begin = std::min(begin, end);
    uint32_t f = intern(resolved);
    m_chars.replace(begin, end - begin, text);
    m_formatIndex.erase(m_formatIndex.begin() + begin, m_formatIndex.begin() + end);
    m_formatIndex.insert(m_formatIndex.begin() + begin, text.size(), f);
}

void FormattedText::erase(size_t begin, size_t end) {
    end = std::min(end, m_chars.size());
    begin = std::min(begin, end);
    m_chars.erase(begin, end - begin);
    m_formatIndex.erase(m_formatIndex.begin() + begin, m_formatIndex.begin() + end);
}

void FormattedText::applyFormat(const TextFormat& format, size_t begin, size_t end) {
    end = std::min(end, m_chars.size());
    if (begin >= end) return;
    // Remaps each distinct old format once, so the table grows by the distinct formats touched.
    std::vector<std::pair<uint32_t, uint32_t>> remap;
    auto mapped = [&](uint32_t old, const TextFormat& fmt) {
        for (auto& [from, to] : remap)
            if (from == old) return to;
        // A copy, since intern below may reallocate m_formats.
        TextFormat merged = m_formats[old];
        merged.merge(fmt);
        uint32_t to = intern(merged);
        remap.emplace_back(old, to);
        return to;
    };
    TextFormat charPart = format;
    charPart.align.reset();
    charPart.leading.reset();
    for (size_t i = begin; i < end; ++i)
        m_formatIndex[i] = mapped(m_formatIndex[i], charPart);
    if (!format.hasParagraphProperties()) return;
    TextFormat paraPart;
    paraPart.align = format.align;
    paraPart.leading = format.leading;
    // The second pass merges other properties, so mappings from the first would be wrong here.
    remap.clear();
    size_t pBegin = paragraphStart(begin);
    // Takes in the '\n' that ends the last paragraph touched. In "ab\ncd", formatting [0, 1)
    // covers indexes 0 to 2.
    size_t pEnd = std::min(paragraphEnd(end - 1) + 1, m_chars.size());
    for (size_t i = pBegin; i < pEnd; ++i)
        m_formatIndex[i] = mapped(m_formatIndex[i], paraPart);
}

TextFormat FormattedText::commonFormat(size_t begin, size_t end) const {
    TextFormat common = formatAt(begin);
    // Within a run of one format the intersection cannot change, so only the run boundaries cost
    // work.
    for (size_t i = begin + 1; i < end; ++i)
        if (!sameFormat(i, i - 1)) common.intersect(formatAt(i));
    return common;
}

size_t FormattedText::paragraphStart(size_t i) const {
    i = std::min(i, m_chars.size());
    // A '\n' belongs to the paragraph it ends, so only the characters before i are tested.
    while (i > 0 && m_chars[i - 1] != U'\n')
        --i;
    return i;
}

size_t FormattedText::paragraphEnd(size_t i) const {
    while (i < m_chars.size() && m_chars[i] != U'\n')
        ++i;
    return i;
}

} // namespace rt
