// Hostile libraries are refused at load, quickly and within bounded memory: deep nesting, symbols
// that place themselves, frame spans that multiply their items. The reproducers under
// fuzz/reproducers/asset_library are the files that crashed, hung or exhausted memory before.
#include "runtime/assets/LibraryItem.h"
#include "runtime/assets/LibraryParser.h"
#include "runtime/assets/NameSpace.h"
#include "tests/runtime/assets/TestSupport.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt {
namespace {

// Feeds library XML, either built in memory or read from the reproducer folder, to a fresh name
// space and checks whether the load is refused and with which message. Text becomes bytes, and the
// bytes are loaded as the single file "library.xml", which is why that name opens the expected
// errors. The big inputs are generated by small lambdas from a few counts. The last tests look at
// what a successful load stored and at how an unknown name is printed in debug lines.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Binary mode keeps the bytes as they are on disk, without newline translation. A file that cannot
// be opened yields empty bytes.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

LoadResult load(NameSpace& ns, const Bytes& xml) { return ns.loadFiles({{"library.xml", xml}}); }

TEST(LibraryLimits, ReproducersAreRefusedWithTheLimitTheyPass) {
    const std::filesystem::path folder =
        std::filesystem::path(KESTROVA_SOURCE_DIR) / "fuzz/reproducers/asset_library";
    const std::map<std::string, std::string> expected{
        {"deep-nesting.xml", "library.xml:1: elements nest deeper than 16 levels"},
        {"self-placing-symbol.xml", "library.xml:2: symbol \"Twice\" places itself (Twice -> Twice)"},
        {"clip-duration.xml",
         "library.xml:2: the frames of this library hold more than 1000000 frames and placed items in all"},
    };
    size_t seen = 0;
    // The directory gives its files in no set order, so each is matched by file name. A file
    // without an expectation fails here, and an expectation without a file fails the count after
    // the loop.
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        auto it = expected.find(e.path().filename().string());
        ASSERT_NE(it, expected.end()) << "no expectation for " << e.path();
        NameSpace ns;
        test::DebugCapture debug;
        LoadResult r = load(ns, readFile(e.path()));
        ASSERT_FALSE(r) << e.path();
        EXPECT_EQ(r.error(), it->second);
        // A refused load must leave nothing behind, so none of the names these files use may be
        // registered.
        EXPECT_FALSE(ns.has("S") || ns.has("Twice") || ns.has("C0"));
        ++seen;
    }
    EXPECT_EQ(seen, expected.size());
}

TEST(LibraryLimits, NestingIsBoundedWhereverItHappens) {
    // Wraps inner in the given number of tag pairs: "<a>", "</a>" and 2 levels around an empty
    // inner give "<a><a></a></a>".
    auto nested = [](const std::string& open, const std::string& close, int levels,
                     const std::string& inner) {
        std::string s;
        for (int i = 0; i < levels; ++i)
            s += open;
        s += inner;
        for (int i = 0; i < levels; ++i)
            s += close;
        return s;
    };
    // Directly under the root, and inside a text field's filter, far past any stack's reach.
    for (const std::string& xml :
         {"<library>" + nested("<a>", "</a>", 200000, "") + "</library>",
          "<library><symbol name=\"S\"><frame><text><glow>" + nested("<b>", "</b>", 200000, "") +
              "</glow></text></frame></symbol></library>"}) {
        NameSpace ns;
        test::DebugCapture debug;
        LoadResult r = load(ns, bytesOf(xml));
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find("nest deeper than 16 levels"), std::string::npos) << r.error();
    }
    // The deepest the format itself needs (a gradient's stop, seven levels) loads.
    NameSpace ns;
    // The seven levels are library, symbol, frame, shape, path, linearGradient and stop.
    EXPECT_TRUE(
        load(ns, bytesOf("<library><symbol name=\"S\"><frame><shape><path d=\"M0 0 L9 9 Z\">"
                         "<linearGradient><stop color=\"#000000\"/><stop ratio=\"255\"/></linearGradient>"
                         "</path></shape></frame></symbol></library>")));
}

TEST(LibraryLimits, FrameSpansAreCappedPerSymbolAndPerLibrary) {
    // Builds count symbols named C0, C1 and so on, each with one frame element that lasts duration
    // frames and holds items shapes. The shapes get distinct ids from 1 upwards.
    auto symbols = [](int count, int duration, int items) {
        std::string frame = "<frame duration=\"" + std::to_string(duration) + "\">";
        for (int i = 0; i < items; ++i)
            frame += "<shape id=\"" + std::to_string(i + 1) +
                     "\"><path d=\"M0 0 L1 1\" stroke=\"#000000\"/></shape>";
        frame += "</frame>";
        std::string xml = "<library>";
        for (int k = 0; k < count; ++k)
            xml += "<symbol name=\"C" + std::to_string(k) + "\">" + frame + "</symbol>";
        return bytesOf(xml + "</library>");
    };
    // The total adds frames and the items placed on each of them. In the last row 10 items over
    // 100,000 frames make exactly 1,000,000, which alone is not more than the limit; the 100,000
    // frames themselves take it past. The second row breaks the limit of a single clip, so it gets
    // a different message.
    struct Case {
        int count, duration, items;
        const char* error; // empty: loads
    } cases[] = {
        {1, kMaxFramesPerClip, 0, ""},
        {1, kMaxFramesPerClip + 1, 0, "duration must be 1 or more"},
        {9, kMaxFramesPerClip, 0, ""},
        {11, kMaxFramesPerClip, 0, "more than 1000000 frames and placed items in all"},
        {1, 100000, 10, "more than 1000000 frames and placed items in all"},
    };
    for (const Case& c : cases) {
        NameSpace ns;
        test::DebugCapture debug;
        LoadResult r = load(ns, symbols(c.count, c.duration, c.items));
        // An empty error text marks a row that must load.
        if (*c.error == 0) {
            EXPECT_TRUE(r) << r.error();
        } else {
            ASSERT_FALSE(r) << c.count << " x " << c.duration;
            EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
        }
    }
}

TEST(LibraryLimits, ASymbolPlacingManyDistinctNamesLoadsInLinearTime) {
    // 100,000 instances of names defined nowhere: each name is noted once, in a set, not a list.
    std::string xml = "<library><symbol name=\"Wide\"><frame>";
    // Names that nothing defines do not make the load fail; they are only recorded in places.
    for (int i = 0; i < 100000; ++i)
        xml += "<instance symbol=\"n" + std::to_string(i) + "\"/>";
    xml += "</frame></symbol></library>";
    NameSpace ns;
    ASSERT_TRUE(load(ns, bytesOf(xml)));
    EXPECT_EQ(ns.symbol("Wide")->places.size(), 100000u);
}

TEST(LibraryLimits, FillRuleIsReadIntoTheFillStyle) {
    NameSpace ns;
    ASSERT_TRUE(load(ns, bytesOf(R"(<library><symbol name="S"><frame><shape>
        <path d="M0 0 L9 0 L9 9 Z" fill="#FF0000"/>
        <path d="M0 0 L9 0 L9 9 Z" fill="#FF0000" fill-rule="nonzero"/>
        <path d="M0 0 L9 0 L9 9 Z" fill-rule="evenodd"><radialGradient><stop/><stop/></radialGradient></path>
      </shape></frame></symbol></library>)")));
    // The first index is the frame and the second the item placed on it. The cast reaches the
    // library's own item, whose definition keeps the paths in file order.
    auto item = std::dynamic_pointer_cast<const LibraryItem>(ns.symbol("S")->timeline->frames[0][0].item);
    ASSERT_TRUE(item);
    const auto& paths = item->def().paths;
    ASSERT_EQ(paths.size(), 3u);
    // Without a fill-rule attribute the rule is even-odd. The third path shows that the attribute
    // also counts when a gradient supplies the fill.
    EXPECT_EQ(paths[0].fill.rule, FillRule::EvenOdd);
    EXPECT_EQ(paths[1].fill.rule, FillRule::NonZero);
    EXPECT_EQ(paths[2].fill.rule, FillRule::EvenOdd);
}

TEST(LibraryLimits, HostileNamesInDebugLinesAreQuotedAndCut) {
    NameSpace ns;
    test::DebugCapture debug;
    // An escape byte, 5,000 letters and a line break: characters that must not reach the output
    // raw, and a length that must not reach it whole.
    const std::string hostile = "\x1b[2J" + std::string(5000, 'x') + "\n";
    EXPECT_EQ(ns.create(hostile), nullptr);
    ASSERT_FALSE(debug.lines().empty());
    for (const auto& line : debug.lines()) {
        EXPECT_LT(line.size(), 200u);
        // Reading as unsigned char matters: where char is signed, bytes from 0x80 up would be
        // negative and fail the comparison.
        for (unsigned char c : line)
            EXPECT_GE(c, 0x20) << line;
    }
    // The escape byte is written out as the four visible characters \x1b, followed by the rest of
    // the name.
    EXPECT_TRUE(debug.contains("\"\\x1b[2Jxxx"));
}

} // namespace
} // namespace rt
