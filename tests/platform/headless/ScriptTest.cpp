// The headless script language: commands, arguments, comments and errors with line numbers.
#include "platform/headless/Script.h"
#include "platform/headless/KeyNames.h"
#include "platform/headless/TreeDump.h"

#include <gtest/gtest.h>

namespace {

using Kind = headless::ScriptCommand::Kind;

TEST(HeadlessScript, ParsesEveryCommand) {
    auto script =
        headless::parseScript("# a comment\n\nwait 3000\nclick 10 20.5\n  press 1 2\nmove 3 4\n"
                              "release 5 6\nkey Back\ntype 你好 world\ninvoke kestrova://a1\n"
                              "qr http://x.y/\nweb-navigate http://back/\nscreenshot out.png\ntree\ndraw\n");
    ASSERT_TRUE(script) << script.error();
    // The comment and the blank line give no command, and the indented press is still accepted.
    ASSERT_EQ(script->size(), 13u);
    EXPECT_EQ((*script)[0].kind, Kind::Wait);
    EXPECT_EQ((*script)[0].x, 3000);
    EXPECT_EQ((*script)[1].y, 20.5);
    EXPECT_EQ((*script)[1].line, 4);
    // The argument of type runs to the end of the line, inner space included.
    EXPECT_EQ((*script)[6].text, "你好 world");
    EXPECT_EQ((*script)[11].kind, Kind::Tree);
    EXPECT_EQ((*script)[12].kind, Kind::Draw);
}

TEST(HeadlessScript, RefusesMalformedLinesWithTheirNumber) {
    // One bad line refuses the whole script, even after a valid one as in the second case. Too
    // many arguments are refused like too few.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"jump 1 2", "1: unknown command \"jump\""}, {"tree\nclick 1", "2: click needs X Y"},
        {"wait -5", "1: wait needs a time in ms"},   {"wait soon", "1: wait needs a time in ms"},
        {"click 1 2 3", "1: click needs X Y"},       {"\n\nscreenshot", "3: screenshot needs an argument"},
        {"press x 1", "1: press needs X Y"}};
    for (auto& c : cases) {
        auto script = headless::parseScript(c.text);
        ASSERT_FALSE(script) << c.text;
        EXPECT_EQ(script.error(), c.error);
    }
}

TEST(HeadlessScript, KeyNamesAndNumbers) {
    // The key code is that of the capital letter, while the character code keeps the case as
    // typed.
    EXPECT_EQ(headless::keyByName("a")->keyCode, 'A');
    EXPECT_EQ(headless::keyByName("a")->charCode, 'a');
    EXPECT_EQ(headless::keyByName("Escape")->keyCode, headless::keyByName("Back")->keyCode);
    EXPECT_FALSE(headless::keyByName("NoSuchKey"));
    EXPECT_EQ(headless::formatNumber(12.5), "12.5");
    // Rounding to three decimals gives zero here, and the minus sign must go with it.
    EXPECT_EQ(headless::formatNumber(-0.0001), "0");
    EXPECT_EQ(headless::formatNumber(1.0 / 3), "0.333");
    // Quotes, backslashes and line breaks are escaped, so a dumped text stays on one line within
    // its quotes.
    EXPECT_EQ(headless::escapeText("a\"b\\c\nd"), "a\\\"b\\\\c\\nd");
}

} // namespace
