// The debug overlay's plain parts: the panel frames for each layout and share, the share's steps,
// the header row and the watch list's edits and texts.
#include "maths/AppLib/DebuggerLayout.h"
#include "maths/AppLib/DebuggerWatchList.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

namespace {

using namespace AppLib::debugger;

// Compares position and size just when the wanted frame is shown. For a hidden frame the shown
// flag settles it, so a default PanelFrame is enough as the wanted value.
void expectFrame(const PanelFrame& frame, const PanelFrame& want, const std::string& what) {
    EXPECT_EQ(frame.shown, want.shown) << what;
    if (!want.shown) return;
    EXPECT_DOUBLE_EQ(frame.x, want.x) << what;
    EXPECT_DOUBLE_EQ(frame.y, want.y) << what;
    EXPECT_DOUBLE_EQ(frame.width, want.width) << what;
    EXPECT_DOUBLE_EQ(frame.height, want.height) << what;
}

TEST(MathsDebuggerLayout, PanelFramesForEachLayoutShareAndSize) {
    struct Case {
        const char* what;
        int type;
        int tenths;
        double width;
        double height;
        PanelFrame log;
        PanelFrame watch;
    };
    const PanelFrame hidden{};
    // Worked numbers for 1024 by 768 at 3 tenths: the free height is 768 - 30 = 738, a panel takes
    // 738 * 0.3 = 221.4 and its top is 27 + 738 * 0.7 = 543.6. Two panels share 1024 - 9 as 507.5
    // each, and the second starts at 6 + 507.5 = 513.5. One alone is 1024 - 6 = 1018 wide. At 60
    // by 60 the computed sizes, 25.5 and 9, are raised to 50, so the watch starts at 3 + 50 + 3 =
    // 56.
    const std::vector<Case> cases{
        {"side by side at 0.3",
         1,
         3,
         1024,
         768,
         {true, 3, 543.6, 507.5, 221.4},
         {true, 513.5, 543.6, 507.5, 221.4}},
        {"the log alone", 2, 3, 1024, 768, {true, 3, 543.6, 1018, 221.4}, hidden},
        {"the watch alone", 3, 3, 1024, 768, hidden, {true, 3, 543.6, 1018, 221.4}},
        {"the whole free height", 1, 10, 1024, 768, {true, 3, 27, 507.5, 738}, {true, 513.5, 27, 507.5, 738}},
        {"at least 50 either way", 1, 3, 60, 60, {true, 3, 48, 50, 50}, {true, 56, 48, 50, 50}},
        {"a free height below 0 puts the top under the header",
         2,
         5,
         1024,
         20,
         {true, 3, 27, 1018, 50},
         hidden},
    };
    for (const Case& c : cases) {
        const PanelLayout layout = panelLayout(c.type, c.tenths, c.width, c.height);
        expectFrame(layout.log, c.log, std::string(c.what) + ": log");
        expectFrame(layout.watch, c.watch, std::string(c.what) + ": watch");
    }
}

TEST(MathsDebuggerLayout, TheShareStepsInTenthsBetweenThreeAndTen) {
    // The share is counted in whole tenths because adding 0.1 repeatedly to a double drifts away
    // from exactly 1, and the full height below is compared with 738.
    int tenths = START_SHARE_TENTHS;
    for (int i = 0; i < 7; ++i)
        tenths = growShare(tenths);
    EXPECT_EQ(tenths, 10);
    EXPECT_DOUBLE_EQ(panelLayout(1, tenths, 1024, 768).log.height, 738) << "seven steps give exactly 1";
    EXPECT_EQ(growShare(10), 10);
    EXPECT_EQ(shrinkShare(4), 3);
    EXPECT_EQ(shrinkShare(3), 3);
}

TEST(MathsDebuggerLayout, HeaderButtonsStandCentredAfterTheirGaps) {
    // Widths 60 and gaps 20 make a row of 80, so it starts at (100 - 80) / 2 = 10; the next lefts
    // are 10 + 10 + 5 = 25 and 25 + 20 + 15 = 60.
    EXPECT_EQ(headerButtonLefts(100, {0, 5, 15}, {10, 20, 30}), (std::vector<double>{10, 25, 60}));
    // A row of 30 in a width of 20 starts at -5: it overhangs both sides equally instead of being
    // held at 0.
    EXPECT_EQ(headerButtonLefts(20, {0, 5}, {10, 15}), (std::vector<double>{-5, 10})) << "wider than the row";
}

TEST(MathsDebuggerWatchList, TheDefaultNameIsTheShortClassNameAndTheProperty) {
    EXPECT_EQ(defaultWatchName("qzMath.Chart", "ZERO_X"), "Chart.ZERO_X");
    EXPECT_EQ(defaultWatchName("qzMath::control::Slider", "value"), "Slider.value");
    EXPECT_EQ(defaultWatchName("Sprite", "x"), "Sprite.x");
}

TEST(MathsDebuggerWatchList, RemovingWithAPropertyTakesTheLatestMatchAndWithoutOneEveryEntry) {
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    // The name is copied into the entry, not moved, because the value callback after it captures
    // the same string.
    auto entry = [](std::shared_ptr<rt::Sprite> o, std::string property, std::string name) {
        return WatchEntry{std::move(o), std::move(property), name, [name] { return "v" + name; }};
    };
    WatchList list;
    list.add(entry(a, "x", "a1"));
    list.add(entry(b, "x", "b1"));
    list.add(entry(a, "x", "a2"));
    list.add(entry(a, "y", "a3"));
    EXPECT_EQ(list.namesText(), "a1\nb1\na2\na3") << "the same property twice";
    EXPECT_EQ(list.valuesText(), "va1\nvb1\nva2\nva3");

    // Entries are matched by object and property, so b1 stays although its property is also x.
    list.remove(*a, "x");
    EXPECT_EQ(list.namesText(), "a1\nb1\na3") << "only the latest match";
    list.remove(*b, "y");
    EXPECT_EQ(list.namesText(), "a1\nb1\na3") << "no match, nothing goes";
    list.remove(*a, "");
    EXPECT_EQ(list.namesText(), "b1") << "every entry of the object";
    list.clear();
    EXPECT_EQ(list.namesText(), "");
    EXPECT_EQ(list.valuesText(), "");
}

} // namespace
