// Text helpers of the game views.
#pragma once

#include <string>
#include <string_view>

namespace qzGameKit {

class StringUtils {
public:
    // True when the regular expression made from pattern (ECMAScript, no flags) matches anywhere in
    // text. A pattern that is no regular expression matches nothing (a debug line).
    static bool hasValue(const std::string& text, const std::string& pattern);
    // The text with every whitespace character removed ("blue whale" -> "bluewhale").
    static std::string TrimAllSpace(std::string_view text);
};

} // namespace qzGameKit
