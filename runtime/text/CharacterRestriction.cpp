// Parsing and matching of input restriction patterns.
#include "runtime/text/CharacterRestriction.h"

#include "runtime/core/Debug.h"
#include "runtime/text/Utf8.h"

#include <utility>

namespace rt {

CharacterRestriction::CharacterRestriction(std::string_view utf8Pattern) {
    std::u32string p = utf8ToUtf32(utf8Pattern);
    m_startsAllowed = !p.empty() && p[0] == U'^';
    bool exclude = false;
    // Reads one pattern character at i (an escape takes two); returns false at the end.
    auto next = [&](size_t& i, char32_t& c, bool& literal) {
        if (i >= p.size()) return false;
        literal = false;
        if (p[i] == U'\\') {
            if (i + 1 >= p.size()) {
                debug("TextField restrict: pattern ends in a lone backslash; taken literally");
                c = U'\\';
                ++i;
                literal = true;
                return true;
            }
            c = p[i + 1];
            i += 2;
            literal = true;
            return true;
        }
        c = p[i++];
        return true;
    };
    size_t i = 0;
    char32_t c = 0;
    bool literal = false;
    while (next(i, c, literal)) {
        if (!literal && c == U'^') {
            exclude = !exclude;
            continue;
        }
        char32_t last = c;
        // A '-' between two characters makes a range; at either end it is itself.
        if (i + 1 < p.size() && p[i] == U'-' && p[i + 1] != U'^') {
            size_t j = i + 1;
            char32_t hi = 0;
            bool hiLiteral = false;
            next(j, hi, hiLiteral);
            i = j;
            last = hi;
            if (last < c) {
                debug("TextField restrict: reversed range in pattern; read in order");
                std::swap(c, last);
            }
        }
        m_ranges.push_back({c, last, exclude});
    }
}

bool CharacterRestriction::allows(char32_t c) const {
    bool allowed = m_startsAllowed;
    for (const Range& r : m_ranges)
        if (c >= r.first && c <= r.last) allowed = !r.exclude;
    return allowed;
}

} // namespace rt
