// The set of characters a user may type into an input field, read from a pattern such as "0-9.\\-":
// single characters and ranges a-z; '^' switches between adding and removing (a leading '^' starts
// from every character); a backslash takes the next character literally ("\\-", "\\^", "\\\\").
#pragma once

#include <string_view>
#include <vector>

namespace rt {

class CharacterRestriction {
public:
    // Allows every character.
    CharacterRestriction() = default;
    // The empty pattern allows no character.
    explicit CharacterRestriction(std::string_view utf8Pattern);

    bool allows(char32_t c) const;

private:
    struct Range {
        char32_t first{0};
        char32_t last{0};
        bool exclude{false};
    };
    std::vector<Range> m_ranges;
    bool m_startsAllowed{true};
};

} // namespace rt
