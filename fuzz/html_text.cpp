// The text fields' HTML subset: parsed, written back and parsed again, which gives the same text.
#include "fuzz/FuzzSupport.h"
#include "runtime/text/HtmlTextParser.h"
#include "runtime/text/HtmlTextWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    const rt::TextFormat base = rt::TextFormat::defaults();
    rt::FormattedText parsed = rt::parseHtmlText(fuzz::text(data, size), base);
    rt::FormattedText back = rt::parseHtmlText(rt::writeHtmlText(parsed, base), base);
    if (back.chars() != parsed.chars()) __builtin_trap();
    return 0;
}
