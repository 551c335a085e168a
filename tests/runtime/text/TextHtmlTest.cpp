// The HTML subset: plain text read back, formats from tags, malformed markup, and writing it back.
#include "TextTestSupport.h"

#include "runtime/text/HtmlTextParser.h"
#include "runtime/text/TextField.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {

using rt::TextField;
using rt::TextFormatAlign;
using rt::test::DebugCapture;

// Feeds HTML strings to setHtmlText and checks what comes back: the plain text, the formats at
// character ranges, and the debug line that malformed markup leaves. A table covers the plain text
// alone; the format tests use one letter per tag, so that an index range names one format. Two
// tests go past ordinary input: nesting beyond the parser's limit, and two megabytes given
// straight to parseHtmlText under a processor time bound. The last test writes a field out with
// htmlText and reads the result into a second field to compare the two.
struct HtmlCase {
    const char* html;
    const char* text;
};

// A paragraph break stands between paragraphs and not after the last one, so two paragraphs give
// one newline. An empty paragraph still counts as a line: "end" followed by an empty paragraph
// reads "end\n".
TEST(TextHtml, PlainTextReadBack) {
    const HtmlCase cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> and <i>italic</i> <u>under</u>", "bold and italic under"},
        {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"<p align=\"center\">one</p><p></p><p>three</p>", "one\n\nthree"},
        {"<p>end</p><p></p>", "end\n"},
        {"lead<p>para</p>tail", "lead\npara\ntail"},
        {"<font face=\"Noto Sans\" size=\"20\" color=\"#FF0000\">red</font>", "red"},
        {"<span style=\"color:#00ff00\">green</span><span class=\"x\">k</span>", "greenk"},
        {"&amp; &lt; &gt; &quot; &apos;", "& < > \" '"},
        {"&#65;&#x42;&#x7269;&nbsp;.", "AB\xE7\x89\xA9\xC2\xA0."},
        {"<textformat leading=\"4\"><p>x</p></textformat>", "x"},
        {"\xE7\x89\xA9\xE7\x90\x86<b>\xE6\xA8\xA1\xE6\x93\xAC</b>",
         "\xE7\x89\xA9\xE7\x90\x86\xE6\xA8\xA1\xE6\x93\xAC"},
        {"line\r\nbreaks\rhere", "line\nbreaks\nhere"},
        {"<!-- note -->kept", "kept"},
        // Malformed: best effort, never a crash.
        {"<blink>unknown</blink> tag", "unknown tag"},
        {"</b>stray close", "stray close"},
        {"<b>never closed", "never closed"},
        {"<b><i>crossed</b> close</i>", "crossed close"},
        {"a < b", "a < b"},
        {"unfinished <b", "unfinished <b"},
        {"&bogus; &#0; &#xZZ; & alone", "&bogus; &#0; &#xZZ; & alone"},
        {"<font size=\"huge\" color=\"red\">bad attrs</font>", "bad attrs"},
        {"<font face='single' size=14>unquoted</font>", "unquoted"},
        {"<p align=\"sideways\">odd align</p>", "odd align"},
        {"", ""},
    };
    // A fresh field for each case keeps the text and formats of one case from reaching the next.
    // The markup goes into the failure message because the cases have no names.
    for (const HtmlCase& c : cases) {
        TextField f;
        f.setHtmlText(c.html);
        EXPECT_EQ(f.text(), c.text) << c.html;
    }
}

TEST(TextHtml, TagsSetFormatsOverTheDefault) {
    TextField f;
    rt::TextFormat base;
    // Size 16 and this colour differ from the built-in 12 and black, so the untagged letter passes
    // only if the default format reached the parsed text.
    base.size = 16;
    base.color = 0x1F2933;
    f.setDefaultTextFormat(base);
    // Each run is one letter, so the text is "nBIUFSc" and an index pair reads one run: n at 0, F
    // at 4, S at 5, c at 6.
    f.setHtmlText("n<b>B</b><i>I</i><u>U</u><font face=\"Brand\" size=\"+4\" color=\"#2F6FB3\">F</font>"
                  "<span style=\"color: #e07b1f; font-weight: bold\">S</span><font color=\"#abc\">c</font>");
    rt::TextFormat n = f.getTextFormat(0, 1);
    EXPECT_EQ(n.size, 16);
    EXPECT_EQ(n.color, 0x1F2933u);
    EXPECT_EQ(n.bold, false);
    EXPECT_EQ(f.getTextFormat(1, 2).bold, true);
    EXPECT_EQ(f.getTextFormat(2, 3).italic, true);
    EXPECT_EQ(f.getTextFormat(3, 4).underline, true);
    rt::TextFormat font = f.getTextFormat(4, 5);
    EXPECT_EQ(font.font, "Brand");
    // A signed size counts from the default: 16 + 4 = 20.
    EXPECT_EQ(font.size, 20);
    EXPECT_EQ(font.color, 0x2F6FB3u);
    EXPECT_EQ(f.getTextFormat(5, 6).color, 0xE07B1Fu);
    EXPECT_EQ(f.getTextFormat(5, 6).bold, true);
    // A three-digit colour doubles each digit, so abc becomes 0xAABBCC.
    EXPECT_EQ(f.getTextFormat(6, 7).color, 0xAABBCCu);
}

TEST(TextHtml, ParagraphAlignAppliesToItsParagraph) {
    TextField f;
    // The breaks take an index too: the text is "r\nj\nl" with the letters at 0, 2 and 4. The
    // third paragraph names no alignment and must not inherit the justify before it.
    f.setHtmlText("<p align=\"right\">r</p><p align=\"justify\">j</p><p>l</p>");
    EXPECT_EQ(f.getTextFormat(0, 1).align, TextFormatAlign::Right);
    EXPECT_EQ(f.getTextFormat(2, 3).align, TextFormatAlign::Justify);
    EXPECT_EQ(f.getTextFormat(4, 5).align, TextFormatAlign::Left);
}

TEST(TextHtml, MalformedMarkupLeavesOneDebugLineListingTheRepairs) {
    DebugCapture debug;
    TextField f;
    f.setHtmlText("<blink>x</blink></b>&bogus;<font color=\"red\">y</font>");
    EXPECT_EQ(f.text(), "x&bogus;y");
    // Four repairs and one line: they are gathered during the parse and reported together.
    ASSERT_EQ(debug.lines().size(), 1u);
    EXPECT_TRUE(debug.contains("unknown tag \"<blink>\""));
    EXPECT_TRUE(debug.contains("stray \"</b>\""));
    EXPECT_TRUE(debug.contains("unknown entity \"&bogus;\""));
    EXPECT_TRUE(debug.contains("bad color \"red\""));
    // The last character is the y. A colour that cannot be read leaves it in the default black and
    // does not drop the text.
    EXPECT_EQ(f.getTextFormat(f.length() - 1).color, 0u);

    // Empties the capture so that the next count of one covers the second parse alone.
    debug.clear();
    // The input is 1,510 characters long with several kinds of fault, yet the report must stay
    // under 400, so it cannot quote everything it met.
    f.setHtmlText(std::string(1000, '<') + "</i>&x;<q>" + std::string(500, '\x1b'));
    ASSERT_EQ(debug.lines().size(), 1u);
    EXPECT_LT(debug.lines()[0].size(), 400u) << debug.lines()[0];
    // The stray closing tag follows directly on one unfinished-tag entry, though a thousand
    // brackets came before it: repeats of a repair are not listed one by one.
    EXPECT_TRUE(debug.contains("unfinished tag kept as text; stray \"</i>\" ignored")) << debug.lines()[0];
}

TEST(TextHtml, TagsNestedPastTheLimitAreIgnoredWithTheirClosingTags) {
    TextField f;
    std::string html;
    // The bold tag comes at level 301 and is ignored, which puts the nesting limit at 300 or
    // lower. Its text is kept all the same.
    for (int i = 0; i < 300; ++i)
        html += "<i>";
    html += "<b>deep</b>";
    for (int i = 0; i < 300; ++i)
        html += "</i>";
    html += "<u>after</u>";
    f.setHtmlText(html);
    EXPECT_EQ(f.text(), "deepafter");
    EXPECT_EQ(f.getTextFormat(0, 4).italic, true);
    EXPECT_EQ(f.getTextFormat(0, 4).bold, false) << "opened past the limit";
    // "deep" takes 0 to 4 and "after" 4 to 9, so this range holds only what follows the closing
    // tags.
    rt::TextFormat after = f.getTextFormat(4, 9);
    EXPECT_EQ(after.italic, false) << "every <i> closed, the ignored ones too";
    EXPECT_EQ(after.underline, true);
}

// Reads the clock of the calling thread and folds the nanoseconds in as a fraction of a second.
// Take both readings on the same thread and use their difference.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(TextHtml, HostileMarkupOfTwoMegabytesParsesInWellUnderASecond) {
    // A tenth of a second each in the optimised build; the quadratic reading took 15 to 45 s. The
    // unoptimised sanitizer build runs some twenty times slower.
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kBoundSeconds = 15;
#else
    // One second is ten times the expected cost but a fifteenth of the fastest quadratic run, so
    // ordinary noise passes and quadratic growth fails.
    constexpr double kBoundSeconds = 1;
#endif
    constexpr std::size_t size = 2u << 20;
    // Appends whole units until the size is reached, so the result can run slightly past it. Cases
    // that need an exact length cut it with substr.
    auto repeat = [](const std::string& unit) {
        std::string out;
        while (out.size() < size)
            out += unit;
        return out;
    };
    std::string distinctSizes;
    // Roughly 78,000 units fill two megabytes, fewer than the 100,000 at which the sizes would
    // start again, so no two runs ask for the same size.
    for (int n = 0; distinctSizes.size() < size; ++n)
        distinctSizes += "<font size=\"" + std::to_string(n % 100000 + 1) + "\">x</font>";
    const std::pair<const char*, std::string> cases[] = {
        {"stray closing tags over open ones",
         repeat("<b>").substr(0, size / 2) + repeat("</i>").substr(0, size / 2)},
        {"unfinished tags", repeat("<")},
        {"unfinished tags before one '>'", repeat("<a") + ">"},
        {"lone ampersands", repeat("&")},
        {"unknown tags", repeat("<x>")},
        {"distinct formats", distinctSizes},
        {"deep nesting", repeat("<font size=\"+1\">")},
    };
    for (const auto& [what, html] : cases) {
        DebugCapture debug;
        // The parser's own processor time, so a loaded machine running tests side by side does
        // not count against it.
        const double start = threadSeconds();
        rt::FormattedText text = rt::parseHtmlText(html, rt::TextFormat::defaults());
        const double seconds = threadSeconds() - start;
        EXPECT_LT(seconds, kBoundSeconds) << what;
        // Even a fault at each tag may leave one line at most; valid markup may leave none.
        EXPECT_LE(debug.lines().size(), 1u) << what;
    }
}

TEST(TextHtml, WrittenHtmlReadsBackToTheSameTextAndFormats) {
    TextField f;
    f.setHtmlText("<p align=\"center\">A <b>bold</b> &amp; <font face=\"Noto Sans CJK TC\" size=\"18\" "
                  "color=\"#2E8B57\" letterspacing=\"1.5\">\xE7\x89\xA9\xE7\x90\x86</font></p>"
                  "<textformat leading=\"3\"><p><i><u>x &lt;y&gt;</u></i></p></textformat><p></p>");
    TextField back;
    back.setHtmlText(f.htmlText());
    EXPECT_EQ(back.text(), f.text());
    // Compares one character at a time, so a format that starts or ends one place off is caught
    // and its index reported.
    for (int i = 0; i < f.length(); ++i)
        EXPECT_EQ(back.getTextFormat(i), f.getTextFormat(i)) << "at " << i;
    // The markup itself must settle after one round: writing the reread field gives the same
    // string again.
    EXPECT_EQ(back.htmlText(), f.htmlText());
}

} // namespace
