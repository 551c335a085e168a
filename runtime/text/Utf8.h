// UTF-8 <-> UTF-32 conversion for text fields. Invalid bytes become U+FFFD, never an error.
#pragma once

#include <string>
#include <string_view>

namespace rt {

std::u32string utf8ToUtf32(std::string_view utf8);
std::string utf32ToUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

} // namespace rt
