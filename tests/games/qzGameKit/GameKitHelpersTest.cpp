// The kit's display-free helpers: the pattern test and blank removal, the shuffle with chosen draws,
// the boundMc frame, the clock text, the round-end sound and the frame-tick list's tick pass.
#include "games/qzGameKit/ClockDisplay.h"
#include "games/qzGameKit/EnterFrameManagement.h"
#include "games/qzGameKit/Marks.h"
#include "games/qzGameKit/PelvoFunction.h"
#include "games/qzGameKit/RoundEnd.h"
#include "games/qzGameKit/StringUtils.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qzGameKit::EnterFrameManagement;
using qzGameKit::PelvoFunction;
using qzGameKit::StringUtils;

// A plain substring search would pass the first two checks as well. The pattern "a.c" is the one
// that needs a real expression, since the dot has to match the b of "abc".
TEST(GameKitStrings, HasValueMatchesARegularExpressionAnywhere) {
    EXPECT_TRUE(StringUtils::hasValue("VOmp3", "mp3"));
    EXPECT_FALSE(StringUtils::hasValue("VO", "mp3"));
    EXPECT_TRUE(StringUtils::hasValue("abc", "a.c"));
    EXPECT_FALSE(StringUtils::hasValue("VOMP3", "mp3")); // no flags: case counts
}

// The text "a(b" does contain "a(" literally, so false here proves that an unparsable pattern
// isn't quietly retried as plain text. The failure is reported through the debug output and
// doesn't escape as an exception.
TEST(GameKitStrings, HasValueOfABrokenPatternIsFalseWithADebugLine) {
    rt::test::DebugCapture debug;
    EXPECT_FALSE(StringUtils::hasValue("a(b", "a("));
    EXPECT_TRUE(debug.contains("no regular expression"));
}

TEST(GameKitStrings, TrimAllSpaceRemovesEveryBlank) {
    EXPECT_EQ(StringUtils::TrimAllSpace("blue whale"), "bluewhale");
    // The bytes C2 A0 are the UTF-8 no-break space, which has to go as one blank. The literal is
    // split before "d" because d is a hex digit and would otherwise be read as part of the escape
    // \xA0.
    EXPECT_EQ(StringUtils::TrimAllSpace(" a\tb\nc \xC2\xA0"
                                        "d"),
              "abcd");
    // The two bytes of the accented letter must survive together; removal may not eat into a
    // multi-byte character that is no blank.
    EXPECT_EQ(StringUtils::TrimAllSpace("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(GameKitShuffle, EmptyAndSingleListsComeBackAsTheSameObject) {
    std::vector<int> empty;
    std::vector<int> one{7};
    int draws = 0;
    auto source = [&] { return ++draws, 0.5; };
    // Comparing addresses shows that the list is shuffled in place and returned by reference, so a
    // caller may use the argument or the result.
    EXPECT_EQ(&PelvoFunction::RandomSortArray(empty, source), &empty);
    EXPECT_EQ(&PelvoFunction::RandomSortArray(one, source), &one);
    EXPECT_EQ(one, std::vector<int>{7});
}

// Fixed draws make the order predictable. Low draws swap each place with itself. High draws swap
// each place with the last one: 1 2 3 becomes 3 2 1, then 3 1 2.
TEST(GameKitShuffle, ChosenDrawsGiveTheirOrders) {
    std::vector<int> low{1, 2, 3};
    PelvoFunction::RandomSortArray(low, [] { return 0.0; });
    EXPECT_EQ(low, (std::vector<int>{1, 2, 3}));
    std::vector<int> high{1, 2, 3};
    PelvoFunction::RandomSortArray(high, [] { return 0.999; });
    EXPECT_EQ(high, (std::vector<int>{3, 1, 2}));
    // A source that strays out of [0, 1) still swaps only inside the list.
    std::vector<int> strayed{1, 2, 3};
    // A draw of 1.0 scaled by the list's length would point one past the end. Getting the same
    // order as 0.999 shows that the index is held to the last element.
    PelvoFunction::RandomSortArray(strayed, [] { return 1.0; });
    EXPECT_EQ(strayed, (std::vector<int>{3, 1, 2}));
}

// The vector is indexed by the number of right answers. None and one share frame 1, and from two
// on the frame is one less than the count, so 5 gives frame 5 - 0 only if the shared start is
// forgotten: the table reads 1, 1, 2, 3, 4, 5.
TEST(GameKitRoundEnd, BoundFrameByRightAnswers) {
    const std::vector<int> frames{1, 1, 2, 3, 4, 5};
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(qzGameKit::boundFrame(n), frames[static_cast<std::size_t>(n)]) << n << " right";
}

// The reward's name is joined from the base name, the count and "mp3", so "banana" with 5 gives
// "banana5mp3", and the step name passes through. Below two right both arguments are ignored in
// favour of the fixed keep-trying pair.
TEST(GameKitRoundEnd, RewardFromTwoRightElseKeepTrying) {
    using qzGameKit::RoundEndSound;
    EXPECT_EQ(qzGameKit::roundEndSound("banana", "ChongJi", 5), (RoundEndSound{"banana5mp3", "ChongJi"}));
    EXPECT_EQ(qzGameKit::roundEndSound("bones", "NiceTry", 2), (RoundEndSound{"bones2mp3", "NiceTry"}));
    EXPECT_EQ(qzGameKit::roundEndSound("bones", "NiceTry", 1), (RoundEndSound{"keep_tryingmp3", "keeptry"}));
    EXPECT_EQ(qzGameKit::roundEndSound("bones", "NiceTry", 0), (RoundEndSound{"keep_tryingmp3", "keeptry"}));
}

TEST(GameKitRoundEnd, LevelTwoOnlyAfterFiveRightAtLevelOne) {
    using qzGameKit::AfterRoundEnd;
    EXPECT_EQ(qzGameKit::afterRoundEnd(1, 5), AfterRoundEnd::LevelTwo);
    EXPECT_EQ(qzGameKit::afterRoundEnd(1, 4), AfterRoundEnd::PlayAgain);
    EXPECT_EQ(qzGameKit::afterRoundEnd(1, 0), AfterRoundEnd::PlayAgain);
    EXPECT_EQ(qzGameKit::afterRoundEnd(2, 5), AfterRoundEnd::PlayAgain); // no level 3
}

// The cases sit on the edges: 6 is the last white second and 5 the first red one, a negative time
// is shown as zero, and 6000 seconds gives 100 minutes, since minutes don't roll over into hours.
TEST(GameKitClock, TextAndColourBySecondsLeft) {
    struct Case {
        int seconds;
        const char* text;
        std::uint32_t colour;
    };
    for (const Case& c :
         {Case{120, "02:00", qzGameKit::CLOCK_WHITE}, Case{90, "01:30", qzGameKit::CLOCK_WHITE},
          Case{65, "01:05", qzGameKit::CLOCK_WHITE}, Case{6, "00:06", qzGameKit::CLOCK_WHITE},
          Case{5, "00:05", qzGameKit::CLOCK_RED}, Case{0, "00:00", qzGameKit::CLOCK_RED},
          Case{-3, "00:00", qzGameKit::CLOCK_RED}, Case{6000, "100:00", qzGameKit::CLOCK_WHITE}}) {
        EXPECT_EQ(qzGameKit::clockText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(qzGameKit::clockColour(c.seconds), c.colour) << c.seconds;
    }
}

// Tick functions that write their letter to a log.
struct TickLog {
    std::string log;
    // Each call makes a new function object, even for the same letter, and removal goes by that
    // object. The function keeps a pointer to this log, so the log has to outlive any pass that
    // runs it.
    qzGameKit::TickFunction letter(char c) {
        return qzGameKit::makeTickFunction([this, c] { log.push_back(c); });
    }
    // The letters of one pass.
    std::string pass(EnterFrameManagement& ticks) {
        // Clearing first keeps the letters of an earlier pass out of the result.
        log.clear();
        ticks.tickPass();
        return log;
    }
};

TEST(GameKitTickPass, AFunctionAddedTwiceRunsTwiceAndNeedsTwoRemovals) {
    EnterFrameManagement ticks;
    TickLog t;
    auto a = t.letter('a');
    auto b = t.letter('b');
    ticks.addEnterFrameEvent(a);
    ticks.addEnterFrameEvent(b);
    ticks.addEnterFrameEvent(a);
    EXPECT_EQ(t.pass(ticks), "aba");
    // One removal takes out the first of the two entries, which is why the pass goes from "aba" to
    // "ba" and not to "ab" or "b".
    ticks.removeEnterFrameEvent(a);
    EXPECT_EQ(t.pass(ticks), "ba");
    ticks.removeEnterFrameEvent(a);
    EXPECT_EQ(t.pass(ticks), "b");
}

TEST(GameKitTickPass, RemovingAnAbsentFunctionChangesNothingAndTheLastDropsTheList) {
    EnterFrameManagement ticks;
    TickLog t;
    auto a = t.letter('a');
    ticks.removeEnterFrameEvent(a); // no list yet
    EXPECT_FALSE(ticks.hasList());
    ticks.addEnterFrameEvent(a);
    ticks.removeEnterFrameEvent(t.letter('a')); // equal text, another function
    EXPECT_EQ(ticks.size(), 1u);
    ticks.removeEnterFrameEvent(a);
    EXPECT_FALSE(ticks.hasList());
    EXPECT_EQ(t.pass(ticks), "");
}

// The pass walks by index. While self runs at index 0 it removes itself, b slides into 0 and c
// into 1, and the walk goes on at 1, so b is missed once. The next pass runs both.
TEST(GameKitTickPass, AFunctionRemovingItselfMakesTheNextMissThatPass) {
    EnterFrameManagement ticks;
    TickLog t;
    auto b = t.letter('b');
    auto c = t.letter('c');
    qzGameKit::TickFunction self;
    // The capture is by reference because self is assigned only after the lambda exists; a copy
    // taken here would be empty and remove nothing.
    self = qzGameKit::makeTickFunction([&] {
        t.log.push_back('s');
        ticks.removeEnterFrameEvent(self);
    });
    ticks.addEnterFrameEvent(self);
    ticks.addEnterFrameEvent(b);
    ticks.addEnterFrameEvent(c);
    EXPECT_EQ(t.pass(ticks), "sc");
    EXPECT_EQ(t.pass(ticks), "bc");
}

// Dropping the list ends the running pass, even though a new list exists by the time the function
// returns. The pass must not carry on into that new list, so "l" shows up only in the second pass.
TEST(GameKitTickPass, APassEndsWhenItsListIsDropped) {
    EnterFrameManagement ticks;
    TickLog t;
    auto later = t.letter('l');
    qzGameKit::TickFunction last;
    last = qzGameKit::makeTickFunction([&] {
        t.log.push_back('x');
        ticks.removeEnterFrameEvent(last);
        ticks.removeEnterFrameEvent(later); // empties and drops the list
        ticks.addEnterFrameEvent(later);    // a new list: not this pass's
    });
    ticks.addEnterFrameEvent(last);
    ticks.addEnterFrameEvent(later);
    EXPECT_EQ(t.pass(ticks), "x");
    EXPECT_EQ(t.pass(ticks), "l");
}

} // namespace
