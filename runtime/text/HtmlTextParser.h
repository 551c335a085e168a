// Reads the HTML subset of text fields into formatted text, in time linear in its length. Never
// fails: unknown tags are skipped (their text kept), stray closing tags, bad attribute values and
// tags nested more than 256 deep are ignored, an unfinished tag or unknown entity is kept as literal
// text; a text's repairs write one debug line that lists the first few.
#pragma once

#include "runtime/text/FormattedText.h"
#include "runtime/text/TextFormat.h"

#include <string_view>

namespace rt {

// `base` is the resolved format that text outside any tag gets.
FormattedText parseHtmlText(std::string_view html, const TextFormat& base);

// "#RRGGBB", "#RGB" or "0xRRGGBB"; nothing for anything else.
std::optional<uint32_t> parseHtmlColor(std::string_view value);

} // namespace rt
