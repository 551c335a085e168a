// The headless script language: commands, arguments, comments and errors with line numbers.
#include "platform/headless/Script.h"
#include "platform/headless/KeyNames.h"
#include "platform/headless/TreeDump.h"

#include <gtest/gtest.h>

namespace {

using Kind = headless::ScriptCommand::Kind;

TEST(HeadlessScript, ParsesEveryCommand) {
    headless::ScriptError error;
    auto script =
        headless::parseScript("# a comment\n\nwait 3000\nclick 10 20.5\n  press 1 2\nmove 3 4\n"
                              "release 5 6\nkey Back\ntype 你好 world\ninvoke kestrova://a1\n"
                              "qr http://x.y/\nweb-navigate http://back/\nscreenshot out.png\ntree\n",
                              error);
    ASSERT_TRUE(script) << error.message;
    ASSERT_EQ(script->size(), 12u);
    EXPECT_EQ((*script)[0].kind, Kind::Wait);
    EXPECT_EQ((*script)[0].x, 3000);
    EXPECT_EQ((*script)[1].y, 20.5);
    EXPECT_EQ((*script)[1].line, 4);
    EXPECT_EQ((*script)[6].text, "你好 world");
    EXPECT_EQ((*script)[11].kind, Kind::Tree);
}

TEST(HeadlessScript, RefusesMalformedLinesWithTheirNumber) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {{"jump 1 2", 1},    {"tree\nclick 1", 2},  {"wait -5", 1},  {"wait soon", 1},
                 {"click 1 2 3", 1}, {"\n\nscreenshot", 3}, {"press x 1", 1}};
    for (auto& c : cases) {
        headless::ScriptError error;
        EXPECT_FALSE(headless::parseScript(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
    }
}

TEST(HeadlessScript, KeyNamesAndNumbers) {
    EXPECT_EQ(headless::keyByName("a")->keyCode, 'A');
    EXPECT_EQ(headless::keyByName("a")->charCode, 'a');
    EXPECT_EQ(headless::keyByName("Escape")->keyCode, headless::keyByName("Back")->keyCode);
    EXPECT_FALSE(headless::keyByName("NoSuchKey"));
    EXPECT_EQ(headless::formatNumber(12.5), "12.5");
    EXPECT_EQ(headless::formatNumber(-0.0001), "0");
    EXPECT_EQ(headless::formatNumber(1.0 / 3), "0.333");
    EXPECT_EQ(headless::escapeText("a\"b\\c\nd"), "a\\\"b\\\\c\\nd");
}

} // namespace
