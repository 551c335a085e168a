// The text helpers; see StringUtils.h.
#include "games/qzGameKit/StringUtils.h"

#include "runtime/core/Debug.h"

#include <regex>

namespace qzGameKit {

// Two text helpers without state: a search that treats a bad pattern as no match, and a space
// remover that works on UTF-8 bytes.
bool StringUtils::hasValue(const std::string& text, const std::string& pattern) {
    try {
        return std::regex_search(text, std::regex(pattern));
    } catch (const std::regex_error&) {
        rt::debug("StringUtils.hasValue: no regular expression: " + rt::quoted(pattern));
        return false;
    }
}

std::string StringUtils::TrimAllSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed, and then a byte of 0xC2 would not compare equal to 0xC2.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
        // U+00A0, the no-break space, as UTF-8.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            // Skips the second byte of the pair; 0xC2 before another byte is part of another
            // character and is kept.
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace qzGameKit
