// Quoting outside text in debug lines: escaped, cut short, never a broken character.
#include "runtime/core/Debug.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugQuoted, EscapesControlCharactersQuotesAndBackslashes) {
    struct Case {
        std::string text;
        const char* quoted;
    };
    const Case cases[] = {
        {"decay", "\"decay\""},
        {"", "\"\""},
        {"a\nb\r\x1b[31m\x7f", "\"a\\x0ab\\x0d\\x1b[31m\\x7f\""},
        {std::string("nul\0end", 7), "\"nul\\x00end\""},
        {"say \"hi\" C:\\dir", "\"say \\\"hi\\\" C:\\\\dir\""},
        {"\xE7\x89\xA9\xE7\x90\x86", "\"\xE7\x89\xA9\xE7\x90\x86\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::quoted(c.text), c.quoted) << c.text;
}

TEST(DebugQuoted, CutsLongTextsAtACharacterBoundary) {
    EXPECT_EQ(rt::quoted(std::string(100000, 'd')), "\"" + std::string(80, 'd') + "\"...");
    EXPECT_EQ(rt::quoted(std::string(80, 'd')), "\"" + std::string(80, 'd') + "\"");
    // 26 three-byte characters fill 78 bytes; the 27th would pass 80 and is left out whole.
    std::string cjk;
    for (int i = 0; i < 30; ++i)
        cjk += "\xE7\x89\xA9";
    EXPECT_EQ(rt::quoted(cjk), "\"" + cjk.substr(0, 78) + "\"...");
    // Escapes count as what they print: 20 escapes of four characters fill the limit.
    EXPECT_EQ(rt::quoted(std::string(30, '\n')).size(), 2 + 80 + 3u);
}

} // namespace
