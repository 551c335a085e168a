// UTF-8 reading: any bytes decode, and what they decode to encodes and decodes back unchanged.
#include "runtime/text/Utf8.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u32string decoded = rt::utf8ToUtf32(fuzz::text(data, size));
    if (rt::utf8ToUtf32(rt::utf32ToUtf8(decoded)) != decoded) __builtin_trap();
    std::u32string lines = rt::normaliseBreaks(decoded);
    if (lines.find(U'\r') != std::u32string::npos) __builtin_trap();
    return 0;
}
