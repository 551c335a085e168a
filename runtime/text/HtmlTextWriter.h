// Writes formatted text as the HTML subset that parseHtmlText reads back to the same text and formats:
// one <p align> per paragraph (inside <textformat leading> when it has leading), one
// <font face size color> per run of equal format with <b>, <i>, <u> inside.
#pragma once

#include "runtime/text/FormattedText.h"

#include <string>

namespace rt {

// `empty` is the format written for an empty text.
std::string writeHtmlText(const FormattedText& text, const TextFormat& empty);

} // namespace rt
