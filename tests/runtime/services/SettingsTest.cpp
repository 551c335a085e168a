// settings.ini: defaults, overrides, and fallbacks with debug lines for bad values.
#include "runtime/services/Settings.h"
#include "tests/runtime/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace rt;
using rt::test::DebugCapture;
using rt::test::TempDir;

// Checks how Settings turns settings.ini into values: what an absent file, an absent key or an
// unusable value yields, and which debug line goes with it. load takes the folder that holds the
// file, while parse takes the text itself plus the folder that relative paths are joined to, so
// tests of parse need no disk. A DebugCapture is created before the call whose messages it is
// meant to collect.
TEST(Settings, MissingFileGivesAllDefaultsWithADebugLine) {
    TempDir dir;
    DebugCapture debug;
    Settings s = Settings::load(dir.path());
    EXPECT_TRUE(debug.contains("settings.ini\" cannot be read"));
    EXPECT_EQ(s.acceptSentinel, "http://agreed.kestrova.invalid/");
    EXPECT_EQ(s.backSentinel, "http://back.kestrova.invalid/");
    EXPECT_EQ(s.agreementBase, dir.path() / "html5games");
    // An unset archive stays an empty path; it is not joined to the folder as the agreement base
    // is.
    EXPECT_EQ(s.expansionArchive, fs::path());
    EXPECT_EQ(s.publisherKey, "");
    EXPECT_EQ(s.publisherKeyBytes(), std::nullopt);
    EXPECT_EQ(s.frameRate, 30);
}

TEST(Settings, AFolderOrAnOversizedFileGivesTheDefaults) {
    for (int kind = 0; kind < 2; ++kind) {
        TempDir dir;
        fs::path file = dir.path() / "settings.ini";
        if (kind == 0) {
            fs::create_directories(file);
        } else {
            // The text holds a valid rate of 60, so a result of 30 shows that the oversized file
            // was refused whole and not read up to the limit. The temporary stream closes at the
            // end of this statement, before the file is resized.
            std::ofstream(file) << "frame_rate = 60\n";
            fs::resize_file(file, Settings::kMaxSettingsBytes + 1); // sparse: no disk space taken
        }
        DebugCapture debug;
        Settings s = Settings::load(dir.path());
        EXPECT_TRUE(debug.contains("settings.ini\" cannot be read")) << kind;
        EXPECT_EQ(s.frameRate, 30);
    }
}

TEST(Settings, DefaultSentinelsAreHttpAddressesWithAHostAndThePathSlash) {
    for (const std::string sentinel : {Settings::DEFAULT_ACCEPT_SENTINEL, Settings::DEFAULT_BACK_SENTINEL}) {
        EXPECT_TRUE(sentinel.starts_with("http://"));
        EXPECT_EQ(sentinel.find('/', 7), sentinel.size() - 1);
    }
    // The std::string makes this compare characters and not addresses.
    EXPECT_NE(std::string(Settings::DEFAULT_ACCEPT_SENTINEL), Settings::DEFAULT_BACK_SENTINEL);
}

TEST(Settings, FileOverridesEveryKey) {
    TempDir dir;
    // Two hex digits make one byte, so 64 of them give 32 bytes, each 0xaa.
    const std::string key(64, 'a');
    // The text mixes the accepted forms: a UTF-8 byte order mark, both comment signs, a section
    // line, "=" without spaces, a CRLF ending and a quoted value. None of them may cause a debug
    // line.
    rt::test::writeText(dir / "settings.ini", "\xEF\xBB\xBF# Kestrova settings\n"
                                              "; another comment\n"
                                              "[shelf]\n"
                                              "accept_sentinel = http://accepted.example/\n"
                                              "back_sentinel=http://close.example/\r\n"
                                              "agreement_base = content/html5games\n"
                                              "expansion_archive = \"/srv/kestrova/main.zip\"\n"
                                              "publisher_key = " +
                                                  key +
                                                  "\n"
                                                  "frame_rate = 24\n");
    DebugCapture debug;
    Settings s = Settings::load(dir.path());
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(debug.lines().empty()) << debug.lines().front();
    EXPECT_EQ(s.acceptSentinel, "http://accepted.example/");
    EXPECT_EQ(s.backSentinel, "http://close.example/");
    EXPECT_EQ(s.agreementBase, dir.path() / "content" / "html5games");
    // An absolute path is kept as it is, unlike the relative agreement base above, which is joined
    // to the folder.
    EXPECT_EQ(s.expansionArchive, fs::path("/srv/kestrova/main.zip"));
    EXPECT_EQ(s.publisherKey, key);
    ASSERT_TRUE(s.publisherKeyBytes().has_value());
    EXPECT_EQ((*s.publisherKeyBytes())[0], 0xaa);
    EXPECT_EQ(s.frameRate, 24);
}

TEST(Settings, PartialFileKeepsDefaultsForMissingKeys) {
    Settings s = Settings::parse("frame_rate = 60\n", "/app");
    EXPECT_EQ(s.frameRate, 60);
    EXPECT_EQ(s.acceptSentinel, Settings::DEFAULT_ACCEPT_SENTINEL);
    EXPECT_EQ(s.agreementBase, fs::path("/app/html5games"));
    EXPECT_EQ(Settings::parse("expansion_archive = obb/main.zip\n", "/app").expansionArchive,
              fs::path("/app/obb/main.zip"));
}

TEST(Settings, BadFrameRatesFallBackToThirtyWithADebugLine) {
    // Besides text that is no number, this covers zero, a negative rate, an empty value, trailing
    // letters and non-finite values. 1e9 is a proper number, so its refusal shows that there is an
    // upper bound too.
    for (const char* value : {"abc", "0", "-5", "", "30fps", "nan", "inf", "1e9"}) {
        DebugCapture debug;
        Settings s = Settings::parse(std::string("frame_rate = ") + value + "\n", "/app");
        EXPECT_EQ(s.frameRate, 30) << value;
        EXPECT_TRUE(debug.contains("frame_rate")) << value;
    }
    // Fractions are allowed, and 12.5 is exact in binary, so plain equality works.
    EXPECT_EQ(Settings::parse("frame_rate = 12.5\n", "/app").frameRate, 12.5);
}

TEST(Settings, BadValuesFallBackWithDebugLines) {
    DebugCapture debug;
    // The first address has the wrong scheme, the second has no host, and the key is too short.
    // The message about colour, on the last line, shows that earlier bad lines do not stop the
    // parsing.
    Settings s = Settings::parse("accept_sentinel = ftp://x/\n"
                                 "back_sentinel = http:///\n"
                                 "publisher_key = 1234\n"
                                 "no equals sign here\n"
                                 "colour = blue\n",
                                 "/app");
    EXPECT_EQ(s.acceptSentinel, Settings::DEFAULT_ACCEPT_SENTINEL);
    EXPECT_EQ(s.backSentinel, Settings::DEFAULT_BACK_SENTINEL);
    EXPECT_EQ(s.publisherKey, "");
    EXPECT_TRUE(debug.contains("accept_sentinel"));
    EXPECT_TRUE(debug.contains("back_sentinel"));
    EXPECT_TRUE(debug.contains("publisher_key"));
    EXPECT_TRUE(debug.contains("not a key = value line"));
    EXPECT_TRUE(debug.contains("unknown key colour"));
}

TEST(Settings, UnreadableFileGivesDefaults) {
    TempDir dir;
    fs::create_directories(dir / "settings.ini"); // a folder where the file should be
    DebugCapture debug;
    Settings s = Settings::load(dir.path());
    EXPECT_TRUE(debug.contains("cannot be read"));
    EXPECT_EQ(s.frameRate, 30);
    EXPECT_EQ(s.backSentinel, Settings::DEFAULT_BACK_SENTINEL);
}
