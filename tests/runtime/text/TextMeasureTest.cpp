// Layout and measurement: auto-sizing, Chinese through the font fallback, per-range formats,
// wrapping, lines, scrolling and the layout cache.
#include "TextTestSupport.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using rt::TextField;
using rt::TextFieldAutoSize;
using rt::test::DebugCapture;

// Sets text, formats and boxes on fields and checks what follows from them: sizes, line counts,
// scroll positions, range formats and the identity of the cached layout. Where glyph sizes decide
// a result, the tests compare with an earlier reading or take the line height from the layout
// itself; the width of the Chinese text is an exception. The scrolling tests build their box
// heights from that line height plus a gutter on both sides, which fixes how many whole lines fit.
// Bad ranges and sizes must be clamped or refused with a debug line.
TEST(TextMeasure, AutoSizeWidthGrowsWithTheText) {
    for (TextFieldAutoSize mode :
         {TextFieldAutoSize::Left, TextFieldAutoSize::Center, TextFieldAutoSize::Right}) {
        TextField f;
        f.setBox({10, 0, 100, 20});
        f.setAutoSize(mode);
        double previous = 0;
        // The box is resized four times in a row, so an anchor that slipped a little at each
        // resize would show in the check after the loop.
        for (const char* text : {"a", "ab", "abc wide", "abc wider still"}) {
            f.setText(text);
            EXPECT_GT(f.width(), previous) << text;
            EXPECT_DOUBLE_EQ(f.width(), f.textWidth() + 2 * TextField::GUTTER);
            EXPECT_DOUBLE_EQ(f.height(), f.textHeight() + 2 * TextField::GUTTER);
            previous = f.width();
        }
        // The anchor stays put: the left edge, the centre or the right edge of the first box.
        rt::Rectangle b = f.box();
        double anchor = mode == TextFieldAutoSize::Left     ? b.x
                        : mode == TextFieldAutoSize::Center ? b.x + b.width / 2
                                                            : b.right();
        // The first box runs from 10 to 110, so its centre is at 60. The tolerance covers rounding
        // gathered over the resizes.
        double expected = mode == TextFieldAutoSize::Left ? 10 : mode == TextFieldAutoSize::Center ? 60 : 110;
        EXPECT_NEAR(anchor, expected, 1e-9);
    }
    // Without auto-sizing the box keeps its size.
    TextField fixed;
    fixed.setBox({0, 0, 50, 20});
    fixed.setText("a text much wider than fifty pixels");
    EXPECT_DOUBLE_EQ(fixed.width(), 50);
    EXPECT_GT(fixed.textWidth(), 50);
}

TEST(TextMeasure, WrappedAutoSizeKeepsWidthAndGrowsHeight) {
    TextField f;
    f.setBox({0, 0, 80, 20});
    // With wrapping on, the width is given and auto-sizing may change only the height. Without it,
    // the longer text would widen the box.
    f.setWordWrap(true);
    f.setAutoSize(TextFieldAutoSize::Left);
    f.setText("one");
    double oneLine = f.height();
    f.setText("one two three four five six seven");
    EXPECT_DOUBLE_EQ(f.width(), 80);
    EXPECT_GT(f.numLines(), 2);
    EXPECT_GT(f.height(), oneLine * 2);
    // Lines must break within the box less both gutters, not at its outer edge.
    EXPECT_LE(f.textWidth(), 80 - 2 * TextField::GUTTER);
}

TEST(TextMeasure, ChineseIsShownByTheFallbackFont) {
    TextField zh, latin;
    zh.setText("\xE7\x89\xA9\xE7\x90\x86\xE6\xA8\xA1\xE6\x93\xAC"); // 物理模擬
    latin.setText("abcd");
    // Checked before the widths, because a placeholder for a missing glyph can have a width as
    // well.
    EXPECT_EQ(zh.layout().unknownGlyphs(), 0);
    EXPECT_GT(zh.textWidth(), 0);
    EXPECT_NE(zh.textWidth(), latin.textWidth());
    // CJK glyphs are one em wide: four of them at 12 px are 48 px.
    EXPECT_NEAR(zh.textWidth(), 48, 0.5);
    // A brand face that is not installed falls back the same way.
    rt::TextFormat brand;
    // Only the font is named, so the size stays at 12 and the same 48 px is expected.
    brand.font = "Kestrova Missing Brand";
    zh.setTextFormat(brand);
    EXPECT_EQ(zh.layout().unknownGlyphs(), 0);
    EXPECT_NEAR(zh.textWidth(), 48, 0.5);
}

TEST(TextMeasure, FormatsPerRange) {
    TextField f;
    f.setText("small BIG small");
    double before = f.textWidth();
    rt::TextFormat big;
    big.size = 24;
    big.bold = true;
    big.color = 0x2F6FB3;
    // The end is exclusive: "small" takes 0 to 4, the space 5, and BIG 6 to 8.
    f.setTextFormat(big, 6, 9);
    EXPECT_GT(f.textWidth(), before);
    EXPECT_EQ(f.getTextFormat(6, 9).size, 24);
    EXPECT_EQ(f.getTextFormat(6, 9).bold, true);
    EXPECT_EQ(f.getTextFormat(0, 5).size, 12);
    // Mixed ranges leave the differing properties unset and keep the shared ones.
    rt::TextFormat mixed = f.getTextFormat(4, 8);
    EXPECT_FALSE(mixed.size.has_value());
    EXPECT_FALSE(mixed.color.has_value());
    EXPECT_EQ(mixed.font, "Noto Sans");
    // One index means one character; setting text drops the range formats.
    rt::TextFormat italic;
    italic.italic = true;
    f.setTextFormat(italic, 0);
    EXPECT_EQ(f.getTextFormat(0).italic, true);
    EXPECT_EQ(f.getTextFormat(1).italic, false);
    f.setText("reset");
    // Without indices the whole text is read, so one leftover format would leave the size unset.
    EXPECT_EQ(f.getTextFormat().size, 12);
}

TEST(TextMeasure, ParagraphPropertiesCoverWholeParagraphs) {
    TextField f;
    f.setBox({0, 0, 200, 100});
    f.setText("left\ncentred here\nright");
    rt::TextFormat centre;
    centre.align = rt::TextFormatAlign::Center;
    centre.color = 0xFF0000;
    // The second paragraph starts at 5 and its newline is at 17. The format is given to one
    // letter, yet the alignment must spread over the whole paragraph while the red stays on that
    // letter.
    f.setTextFormat(centre, 8, 9); // inside the second paragraph
    EXPECT_EQ(f.getTextFormat(5, 17).align, rt::TextFormatAlign::Center);
    EXPECT_EQ(f.getTextFormat(5, 6).color, 0u); // character properties stay in the range
    EXPECT_EQ(f.getTextFormat(0, 4).align, rt::TextFormatAlign::Left);
    const rt::TextLayout& l = f.layout();
    EXPECT_DOUBLE_EQ(l.lineX(0, 196), 0);
    EXPECT_NEAR(l.lineX(1, 196), (196 - l.lines()[1].width) / 2, 1e-9);
}

TEST(TextMeasure, BadFormatRangesAreClampedWithADebugLine) {
    DebugCapture debug;
    TextField f;
    f.setText("abc");
    rt::TextFormat bold;
    bold.bold = true;
    // The end drops from 99 to 3, the length of the text, and the rest of the request still
    // applies: b and c turn bold.
    f.setTextFormat(bold, 1, 99);
    EXPECT_EQ(f.getTextFormat(1, 3).bold, true);
    EXPECT_EQ(f.getTextFormat(0, 1).bold, false);
    rt::TextFormat bad;
    // A size that is not positive is refused, so the 12 already in place stays.
    bad.size = -3;
    f.setTextFormat(bad);
    EXPECT_EQ(f.getTextFormat().size, 12);
    // Lines count from 0 and this field has one, so the answer is an empty string and the debug
    // line names the number asked for.
    EXPECT_EQ(f.getLineText(7), "");
    EXPECT_TRUE(debug.contains("clamped"));
    EXPECT_TRUE(debug.contains("font size must be positive"));
    EXPECT_TRUE(debug.contains("no line 7"));
}

TEST(TextMeasure, LinesOfAMultiLineField) {
    TextField f;
    f.setText("first\nsecond\n\nfourth");
    EXPECT_EQ(f.numLines(), 4);
    // A line keeps its own newline, so the blank third line reads "\n" and the last line has none.
    EXPECT_EQ(f.getLineText(0), "first\n");
    EXPECT_EQ(f.getLineText(2), "\n");
    EXPECT_EQ(f.getLineText(3), "fourth");
    TextField empty;
    // An empty field still has one line, with no width.
    EXPECT_EQ(empty.numLines(), 1);
    EXPECT_EQ(empty.textWidth(), 0);
}

TEST(TextMeasure, ScrollingAMultiLineField) {
    TextField f;
    f.setMultiline(true);
    std::string text;
    // The last line gets no newline, as that would open an eleventh, empty line.
    for (int i = 1; i <= 10; ++i)
        text += "line " + std::to_string(i) + (i < 10 ? "\n" : "");
    f.setText(text);
    // Read from the layout so that the box can be sized in lines. Scroll positions count lines
    // from 1, unlike the line indices here.
    double lineHeight = f.layout().lines()[0].height;
    // Room for three whole lines and part of a fourth.
    f.setBox({0, 0, 100, 3.5 * lineHeight + 2 * TextField::GUTTER});
    EXPECT_EQ(f.numLines(), 10);
    EXPECT_EQ(f.scrollV(), 1);
    EXPECT_EQ(f.bottomScrollV(), 3);
    // Ten lines with three shown: 10 - 3 + 1 = 8 is the last top line, which keeps the final page
    // full.
    EXPECT_EQ(f.maxScrollV(), 8);
    f.setScrollV(5);
    EXPECT_EQ(f.scrollV(), 5);
    EXPECT_EQ(f.bottomScrollV(), 7);
    f.setScrollV(50);
    EXPECT_EQ(f.scrollV(), 8);
    EXPECT_EQ(f.bottomScrollV(), 10);
    f.setScrollV(-2);
    EXPECT_EQ(f.scrollV(), 1);
    // Fewer lines than the box holds: nothing to scroll.
    f.setText("one\ntwo");
    EXPECT_EQ(f.maxScrollV(), 1);
    // Three lines would fit, but the bottom line stops at the last one there is.
    EXPECT_EQ(f.bottomScrollV(), 2);
}

TEST(TextMeasure, TypingScrollsTheCaretIntoView) {
    auto f = texttest::inputField();
    f->setMultiline(true);
    f->setText("a");
    double lineHeight = f->layout().lines()[0].height;
    f->setBox({0, 0, 100, 2 * lineHeight + 2 * TextField::GUTTER});
    for (int i = 0; i < 4; ++i)
        f->handleKey(rt::Keys::ENTER, 0);
    EXPECT_EQ(f->numLines(), 5);
    EXPECT_EQ(f->bottomScrollV(), 5);
    f->handleKey(rt::Keys::UP, 0);
    f->handleKey(rt::Keys::UP, 0);
    f->handleKey(rt::Keys::UP, 0);
    EXPECT_EQ(f->scrollV(), 2);
}

TEST(TextMeasure, LayoutIsCachedUntilSomethingChanges) {
    TextField f;
    f.setText("cached");
    // The address stands for the layout's identity: position, selection and background play no
    // part in measuring, so the same object must come back.
    const rt::TextLayout* first = &f.layout();
    f.setX(40);
    f.setSelection(1, 2);
    f.setBackground(true);
    EXPECT_EQ(&f.layout(), first);
    f.setTextFormat(rt::TextFormat{.color = 0xFF0000u});
    const rt::TextLayout* second = &f.layout();
    EXPECT_NE(second, first);
    f.setWidth(300); // no wrapping: the width does not change the layout
    EXPECT_EQ(&f.layout(), second);
    // Wrapping makes the width decide the line breaks, so the old layout no longer holds.
    f.setWordWrap(true);
    EXPECT_NE(&f.layout(), second);
}

TEST(TextMeasure, BoxSizeIsSetWithoutScaling) {
    TextField f;
    f.setWidth(240);
    f.setHeight(32);
    EXPECT_DOUBLE_EQ(f.scaleX(), 1);
    EXPECT_DOUBLE_EQ(f.width(), 240);
    EXPECT_DOUBLE_EQ(f.height(), 32);
    // The box may start left of and above the field's origin. It covers x from -20 to 20, so -19
    // is inside and 21 is outside.
    f.setBox({-20, -5, 40, 10});
    EXPECT_EQ(f.getBounds(&f), (rt::Rectangle{-20, -5, 40, 10}));
    EXPECT_TRUE(f.hitContent({-19, 0}));
    EXPECT_FALSE(f.hitContent({21, 0}));
    DebugCapture debug;
    // A negative width is refused with a debug line, and the 40 set before it stays.
    f.setWidth(-1);
    EXPECT_DOUBLE_EQ(f.width(), 40);
    EXPECT_TRUE(debug.contains("width must be"));
}

} // namespace
