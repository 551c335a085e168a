// SHA-1 against its test vectors and around the padding's block edges, and the identifiers' layout.
#include "games/zev/utils/GUID.h"
#include "games/zev/utils/Sha1.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using zev::GUID;
using zev::GuidSources;

TEST(Sha1, TestVectorsAndBlockEdges) {
    struct Case {
        std::string text;
        const char* hex;
    };
    // SHA-1 works on 64-byte blocks and appends one marker byte and an 8-byte length. 55 bytes
    // just fit one block (55 + 1 + 8 = 64) and 56 need a second; 63 to 65 straddle the block
    // itself, and 120 spill into a third (129 > 128).
    const Case cases[] = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
        {std::string(55, 'a'), "C1C8BBDC22796E28C0E15163D20899B65621D65A"},
        {std::string(56, 'a'), "C2DB330F6083854C99D4B5BFB6E8F29F201BE699"},
        {std::string(63, 'a'), "03F09F5B158A7A8CDAD920BDDC29B81C18A551F5"},
        {std::string(64, 'a'), "0098BA824B5C16427BD7A1122A5A442A25EC644D"},
        {std::string(65, 'a'), "11655326C708D70319BE2610E8A57D9A5B959D3B"},
        {std::string(120, 'a'), "F34C1488385346A55709BA056DDD08280DD4C6D6"},
    };
    // A failure names only the length, because one of the texts is a million characters long.
    for (const Case& c : cases)
        EXPECT_EQ(zev::sha1Hex(c.text), c.hex) << c.text.size() << " bytes";
}

TEST(Guid, TheDigestIsLaidOutInFiveGroupsOfUpperCaseDigits) {
    // The digest has 40 digits but the layout uses the first 32, split 8-4-4-4-12; the final
    // "9CD0D89D" is dropped.
    std::string id = GUID::layout("abc");
    EXPECT_EQ(id, "A9993E36-4706-816A-BA3E-25717850C26C");
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast keeps a negative char out of isxdigit, where it would be undefined. islower
        // runs only for characters already known to be hex digits.
        EXPECT_TRUE(dash ? id[i] == '-'
                         : std::isxdigit(static_cast<unsigned char>(id[i])) && !std::islower(id[i]))
            << id;
    }
}

TEST(Guid, TheTextJoinsTimeCapabilitiesRandomAndACounterFromZero) {
    // Fixed sources stand in for the clock, the system and the random number, so the text to be
    // hashed is known exactly.
    GUID guid(GuidSources{[] { return std::int64_t{1700000000123}; }, [] { return std::string("CPU=x64"); },
                          [] { return 0.5; }});
    EXPECT_EQ(guid.counter(), 0u);
    std::string first = guid.create();
    // The parts are joined without separators: "1700000000123", "CPU=x64", "0.5", then the counter
    // "0". The counter is used first and raised afterwards, so it reads 1 after the first
    // identifier.
    EXPECT_EQ(first, GUID::layout("1700000000123CPU=x640.50"));
    EXPECT_EQ(guid.counter(), 1u);
    // Same millisecond, same random number: the counter alone tells them apart.
    EXPECT_EQ(guid.create(), GUID::layout("1700000000123CPU=x640.51"));
    EXPECT_NE(first, GUID::layout("1700000000123CPU=x640.51"));
}

TEST(Guid, TheSystemSourcesGiveDistinctIdentifiers) {
    GUID guid{rt::SystemInfo{}};
    std::string a = guid.create();
    std::string b = guid.create();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 36u);
}

TEST(Guid, TheCapabilityStringIsTheSystemFieldsUrlEncoded) {
    rt::SystemInfo info;
    info.os = "Linux 6.1.0-13-amd64";
    info.screenDpi = 120.5;
    // Only os and screenDpi are set, so the other fields come from the defaults of SystemInfo.
    // Values are encoded, but the "&" and "=" between fields are not.
    EXPECT_EQ(GUID::capabilityString(info),
              "CPU=x64&OS=Linux%206.1.0-13-amd64&R=1920x1080&DP=120.5&FS=1920x1080");
    info.os = "a&b=c";
    // Encoding "&" and "=" inside a value keeps "a&b=c" from reading as a second field.
    EXPECT_NE(GUID::capabilityString(info).find("OS=a%26b%3Dc&"), std::string::npos);
}
