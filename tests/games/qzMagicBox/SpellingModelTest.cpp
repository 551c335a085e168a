// The spelling game's rules and word lists, without a display.
#include "games/qzMagicBox/model/Spelling.h"
#include "games/qzMagicBox/model/WordLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace qzMagicBox;

// Each case holds the expected number of entries for a prefix, the shortest and longest entry, and
// the sorted lengths of the entries that contain a blank. An entry's length counts its blank, so
// "blue whale" is 10.
TEST(SpellingWordLists, EachPrefixHasItsListOfLowerCaseEntries) {
    struct Case {
        const char* prefix;
        std::size_t entries, shortest, longest;
        std::vector<std::size_t> blankLengths;
    };
    for (const Case& c : {Case{"qz_mg_b8_", 15, 3, 7, {}}, Case{"qz_mg_d2_", 22, 4, 11, {10}},
                          Case{"qz_mg_g9_", 25, 3, 14, {10, 14}}}) {
        SCOPED_TRACE(c.prefix);
        const auto words = splitWordList(wordListText(c.prefix));
        EXPECT_EQ(words.size(), c.entries);
        // A set drops duplicates, so equal sizes show that no word stands in the list twice.
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
        std::vector<std::size_t> blanks;
        // 99 lies above each expected shortest length, so the first word replaces it.
        std::size_t shortest = 99, longest = 0;
        for (const auto& word : words) {
            shortest = std::min(shortest, word.size());
            longest = std::max(longest, word.size());
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char ch) {
                return ch == ' ' || (ch >= 'a' && ch <= 'z');
            })) << word;
            // One blank is allowed in an entry; the search from the place after it fails the entry
            // that has a second.
            if (const auto blank = word.find(' '); blank != std::string::npos) {
                blanks.push_back(word.size());
                EXPECT_EQ(word.find(' ', blank + 1), std::string::npos) << word;
            }
        }
        EXPECT_EQ(shortest, c.shortest);
        EXPECT_EQ(longest, c.longest);
        std::sort(blanks.begin(), blanks.end());
        EXPECT_EQ(blanks, c.blankLengths);
    }
    const auto young = splitWordList(wordListText("qz_mg_b8_"));
    // A set of a word's letters is smaller than the word when a letter repeats. Such words, as
    // "apple" with 4 different letters of 5, are the ones where one press has to fill several
    // tiles.
    EXPECT_TRUE(std::any_of(young.begin(), young.end(), [](const std::string& w) {
        return std::set<char>(w.begin(), w.end()).size() < w.size();
    }));
    const auto d2 = splitWordList(wordListText("qz_mg_d2_"));
    EXPECT_NE(std::find(d2.begin(), d2.end(), "blue whale"), d2.end());
}

TEST(SpellingWordLists, AnUnknownPrefixGivesOneEmptyWord) {
    // Empty text splits into one empty word, not into an empty vector, and an empty piece between
    // two commas is kept as well.
    EXPECT_EQ(splitWordList(wordListText("qz_other_")), std::vector<std::string>{""});
    EXPECT_EQ(splitWordList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(SpellingTiles, AWordShorterThanTenIsCentredOnTilesOneToTen) {
    // The starts fit (10 - length) / 2 + 1 in whole numbers: "cat" gives 7 / 2 + 1 = 4 and the
    // empty word 6. From nine letters on the start is 1, and a word longer than ten stays there
    // too.
    const std::vector<std::pair<std::string, int>> cases{
        {"cat", 4},      {"fish", 4},      {"apple", 3},      {"banana", 3},         {"chicken", 2},
        {"elephant", 2}, {"crocodile", 1}, {"blue whale", 1}, {"birthday party", 1}, {"", 6}};
    for (const auto& [word, start] : cases)
        EXPECT_EQ(startIndexOf(word), start) << word;
}

TEST(SpellingTiles, APressFillsEveryBlankPlaceOfItsLetterAndNothingElse) {
    TileFrames frames;
    frames.fill(BLANK_FRAME);
    // Tiles count from 1 but the array from 0, so tile n is frames[n - 1].
    frames[3] = letterFrame('c'); // tile 4, given at level 1
    EXPECT_TRUE(tilesToFill("cat", 4, frames, 'c').empty());
    // "cat" starts on tile 4, so its second letter lies on tile 5. A letter already shown, like
    // one not in the word, gives an empty list.
    EXPECT_EQ(tilesToFill("cat", 4, frames, 'a'), std::vector<int>{5});
    EXPECT_TRUE(tilesToFill("cat", 4, frames, 'z').empty());
    // "apple" starts on tile 3 and needs tile 4 for its first p. The c left there would make that
    // tile count as filled, and only 5 would come back.
    frames[3] = BLANK_FRAME;
    EXPECT_EQ(tilesToFill("apple", 3, frames, 'p'), (std::vector<int>{4, 5}));
    frames[8] = letterFrame('l');
    EXPECT_EQ(tilesToFill("blue whale", 1, frames, 'l'), std::vector<int>{2}); // tile 9 already shows it
    // The blank needs no press, so the ten characters leave nine letters to complete.
    EXPECT_EQ(lettersToComplete("blue whale"), 9);
    EXPECT_EQ(letterFrame('a'), 1);
    EXPECT_EQ(letterFrame('Z'), 26);
    // Letters give 1 to 26 whatever their case; a character that is no letter gives the blank
    // frame.
    EXPECT_EQ(letterFrame('-'), BLANK_FRAME);
}

TEST(SpellingTiles, TheLetterOfAButtonIsItsNameFromTheFifthCharacter) {
    // The fourth character may differ, as the X in "btnXq" shows. A fifth character alone is not
    // enough: "soundBtn" has a d there and still gives 0.
    EXPECT_EQ(buttonLetter("btn_a"), 'a');
    EXPECT_EQ(buttonLetter("btnXq"), 'q');
    EXPECT_EQ(buttonLetter("btn_"), 0);
    EXPECT_EQ(buttonLetter("soundBtn"), 0);
    EXPECT_EQ(buttonLetter("yesBtn"), 0);
}

TEST(SpellingMonkey, RightAndWrongTablesAndTheRevealFromFrameSeven) {
    // Entry k is the frame that follows frame k + 1, so frame 7 goes to 8 after a right letter and
    // to 9 after a wrong one. Frame 7 is also the one whose wrong move sets reveal.
    const std::vector<int> right{2, 2, 4, 2, 6, 4, 8, 6, 8};
    const std::vector<int> wrong{3, 1, 5, 3, 7, 5, 9, 7, 9};
    for (int frame = 1; frame <= 9; ++frame) {
        EXPECT_EQ(monkeyAfterRight(frame), right[static_cast<std::size_t>(frame - 1)]) << frame;
        EXPECT_EQ(monkeyAfterWrong(frame),
                  (WrongMove{wrong[static_cast<std::size_t>(frame - 1)], frame == 7}))
            << frame;
    }
    // Four wrong letters from a word's start: 4, 3, 5, 7, 9, the last one revealing it.
    int frame = MONKEY_START;
    std::vector<int> path{frame};
    bool reveal = false;
    for (int k = 0; k < 4; ++k) {
        const auto move = monkeyAfterWrong(frame);
        frame = move.frame;
        reveal = move.reveal;
        path.push_back(frame);
    }
    EXPECT_EQ(path, (std::vector<int>{4, 3, 5, 7, 9}));
    EXPECT_TRUE(reveal);
    // Frame 0 is treated as 1, which moves to 2, and 12 as 9, which stays at 9 after a wrong
    // letter.
    EXPECT_EQ(monkeyAfterRight(0), 2); // outside the clip's frames: the nearest
    EXPECT_EQ(monkeyAfterWrong(12).frame, 9);
}

TEST(SpellingClock, TwoMinutesOfTicksAndTheAlarmAtExactlyFiveSecondsLeft) {
    // The tick counts are seconds times the rate: 120 * 30 = 3600 for the whole clock and 5 * 30 =
    // 150 for the alarm.
    for (const auto& [rate, ticks, alarmAt] : {std::tuple{30.0, 3600, 150}, std::tuple{24.0, 2880, 120}}) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(clockTicks(rate), ticks);
        // tickClock takes the time before the tick and works with one less. 3599 / 30 is just
        // under 120 and is shown as 120, so seconds are rounded up.
        const auto first = tickClock(ticks, rate);
        EXPECT_EQ(first.seconds, 120);
        EXPECT_FALSE(first.alarm);
        // 152 becomes 151, a little over five seconds, which still shows as 6 and gives no alarm.
        const auto before = tickClock(alarmAt + 2, rate);
        EXPECT_EQ(before.seconds, 6);
        EXPECT_FALSE(before.alarm);
        const auto at = tickClock(alarmAt + 1, rate);
        EXPECT_EQ(at.time, alarmAt);
        EXPECT_EQ(at.seconds, 5);
        EXPECT_TRUE(at.alarm);
        // One tick later the display still reads 5 but the alarm is off, so it is raised on a
        // single tick and not for the whole second.
        EXPECT_FALSE(tickClock(alarmAt, rate).alarm);
        EXPECT_FALSE(tickClock(2, rate).timeUp);
        EXPECT_TRUE(tickClock(1, rate).timeUp);
        // A clock already at zero reports time up again instead of running on below it.
        EXPECT_TRUE(tickClock(0, rate).timeUp);
    }
}

TEST(SpellingQueue, TheSixteenthWordOfFifteenComesFromAFreshShuffle) {
    int draws = 0;
    // A constant source makes the shuffles repeatable, and the counter tells how often the list
    // was shuffled.
    const qzGameKit::UniformSource counting = [&draws] {
        ++draws;
        return 0.0;
    };
    // The caller keeps the queue between calls. An empty one is filled from the prefix's list
    // before a word is taken.
    std::vector<std::string> queue;
    std::set<std::string> asked;
    for (int k = 0; k < 15; ++k)
        asked.insert(takeNextWord(queue, "qz_mg_b8_", counting));
    EXPECT_EQ(draws, 30); // the list's shuffle and the queue's, once
    // The set reaches 15 only if no word came twice before the queue ran out.
    EXPECT_EQ(asked.size(), 15u);
    EXPECT_TRUE(queue.empty());
    const std::string sixteenth = takeNextWord(queue, "qz_mg_b8_", counting);
    EXPECT_EQ(draws, 60);
    EXPECT_EQ(queue.size(), 14u);
    EXPECT_EQ(sixteenth, "cat"); // the last entry again: the queue was the full list
}

TEST(SpellingSounds, AssetNamesLoseTheirBlanksAndEndInMp3) {
    EXPECT_EQ(soundName("blue whale"), "bluewhalemp3");
    EXPECT_EQ(soundName("VO"), "VOmp3");
    // The ending is added once: a name that already ends in mp3 is left as it is. Case is kept,
    // and an empty name becomes just the ending.
    EXPECT_EQ(soundName("next_levelmp3"), "next_levelmp3");
    EXPECT_EQ(soundName(""), "mp3");
}

} // namespace
