// UTF-8 <-> UTF-32 conversion and line-break normalising for text fields. Invalid bytes become
// U+FFFD, never an error.
#pragma once

#include <string>
#include <string_view>

namespace rt {

std::u32string utf8ToUtf32(std::string_view utf8);
std::string utf32ToUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);
// The text with each "\r\n" and lone "\r" turned into "\n".
std::u32string normaliseBreaks(std::u32string_view text);

} // namespace rt
