// The flying game's rules without a display, on scripted draws.
#include "games/qzFlying/model/FlyingRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using namespace qzFlying;

// Draws from a script, then 0 (a shuffle of zeros keeps the order).
qzGameKit::UniformSource scripted(std::vector<double> draws) {
    // Shared, so copies of the returned source go on through one script instead of each starting
    // it afresh.
    auto queue = std::make_shared<std::deque<double>>(draws.begin(), draws.end());
    return [queue] {
        if (queue->empty()) return 0.0;
        const double r = queue->front();
        queue->pop_front();
        return r;
    };
}

// Both ends are included; from above to gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int k = from; k <= to; ++k)
        out.push_back(k);
    return out;
}

TEST(FlyingCategories, PairsOfLabelsMakeCategoriesAndAnOddLabelEndsTheLastWrongWords) {
    // Labels are first words: 1 and 7 make right words 1 to 6 and wrong words 7 to 12. The last
    // group has no label after it and runs to the total, 36.
    const auto six = categoriesFromLabels({1, 7, 13, 19, 25, 31}, 36);
    ASSERT_EQ(six.size(), 3u);
    EXPECT_EQ(six[0], (Category{range(1, 6), range(7, 12)}));
    EXPECT_EQ(six[2], (Category{range(25, 30), range(31, 36)}));

    // The seventh label has no partner, so it makes no fourth category, but it still cuts the
    // third one's wrong words off at 33.
    const auto seven = categoriesFromLabels({1, 7, 13, 19, 25, 31, 34}, 36);
    ASSERT_EQ(seven.size(), 3u);
    EXPECT_EQ(seven[2], (Category{range(25, 30), range(31, 33)}));
    EXPECT_TRUE(categoriesFromLabels({1}, 6).empty());
}

TEST(FlyingSounds, IntroVoicesAndSoundNames) {
    // The special voice needs both this prefix and index 2; changing either gives the common one.
    EXPECT_EQ(introVoice("qz_flg_d9_", 2), "VO1mp3");
    EXPECT_EQ(introVoice("qz_flg_d9_", 0), "VOmp3");
    EXPECT_EQ(introVoice("qz_flg_d9_", 1), "VOmp3");
    EXPECT_EQ(introVoice("qz_flg_a1_", 2), "VOmp3");
    // A bare number is wrapped into a sound name, while a full name passes through unchanged.
    EXPECT_EQ(soundName("12"), "sound12_mp3");
    EXPECT_EQ(soundName("next_levelmp3"), "next_levelmp3");
    EXPECT_EQ(questionVoice(1), "question2mp3");
}

TEST(FlyingQueue, LevelOnePassAlternatesWrongGroupsAndRightWordsWithoutBubbles) {
    // Shuffles keep the order; every k is 1 (draw 0) but the third group's (draw 0.7: 2).
    std::vector<double> draws(12 + 1 + 1, 0.0);
    draws.push_back(0.0);
    draws.push_back(0.7);
    const auto pass = buildPass(range(1, 6), range(7, 12), 1, scripted(draws));
    // Seven wrong places use up the six wrong words, so the last group starts again at 7.
    EXPECT_EQ(pass, (std::vector<int>{7, 1, 8, 2, 9, 10, 3, 11, 4, 12, 5, 7, 6}));
    EXPECT_EQ(std::count(pass.begin(), pass.end(), BUBBLE), 0);
    // Without right words there is no pass at all, even though wrong words exist.
    EXPECT_TRUE(buildPass({}, range(7, 12), 1, scripted({})).empty());
}

TEST(FlyingQueue, LevelTwoWithBoundThreePutsABubbleInTheFifthWrongPlace) {
    const auto pass = buildPass(range(1, 6), range(7, 12), 2, scripted({}));
    // The bubble takes a place but uses up no word: 10 comes before it and 11 after it.
    EXPECT_EQ(pass, (std::vector<int>{7, 1, 8, 2, 9, 3, 10, 4, BUBBLE, 5, 11, 6}));
}

TEST(FlyingQueue, CategoryWithoutWrongWordsGetsBubblesInItsWrongPlaces) {
    // Level 1 normally has no bubbles; here they fill in because there is no wrong word to place.
    EXPECT_EQ(buildPass({4, 5, 6}, {}, 1, scripted({})), (std::vector<int>{BUBBLE, 4, BUBBLE, 5, BUBBLE, 6}));
}

TEST(FlyingQueue, OnlyTheFirstGroupOfAPassWithTwoRightLeftMayHoldThree) {
    // Two shuffle draws for R, six for W, then k = 3 (0.9), m, then k = 2 (0.9).
    std::vector<double> draws(8, 0.0);
    draws.insert(draws.end(), {0.9, 0.0, 0.9});
    // The same draw of 0.9 gives 3 for the first group but 2 for the second, so the higher bound
    // holds for the first alone.
    EXPECT_EQ(buildPass({1, 2}, range(7, 12), 1, scripted(draws)), (std::vector<int>{7, 8, 9, 1, 10, 11, 2}));
    // With three right left the first group holds at most two.
    std::vector<double> three(9, 0.0);
    three.push_back(0.9);
    const auto pass = buildPass({1, 2, 3}, range(7, 12), 1, scripted(three));
    EXPECT_EQ(std::vector<int>(pass.begin(), pass.begin() + 3), (std::vector<int>{7, 8, 1}));
}

TEST(FlyingQueue, GetWordDropsOnlyADuplicateOfTheNewestWordAndAnEmptiedQueueGivesABubble) {
    int passes = 0;
    auto onePass = [&passes] {
        ++passes;
        return std::vector<int>{5};
    };
    std::deque<int> queue;
    // An empty queue is filled by one new pass before a word is taken.
    EXPECT_EQ(getWord(queue, std::nullopt, onePass), 5);
    EXPECT_EQ(passes, 1);
    // Level 1 queued no bubble, but the one entry equals the newest item: dropped, no new pass.
    EXPECT_EQ(getWord(queue, 5, onePass), BUBBLE);
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(queue.empty());

    // The rule against repeats covers words, not bubbles: a bubble may follow a bubble.
    queue = {BUBBLE, 7};
    EXPECT_EQ(getWord(queue, BUBBLE, onePass), BUBBLE);
    queue = {3, 7};
    EXPECT_EQ(getWord(queue, 7, onePass), 3);
}

TEST(FlyingItems, SlotsPlaceWordsAndBubbles) {
    for (int slot : {0, 1, 2}) {
        const auto word = itemPlace(14, slot, scripted({0.5}));
        EXPECT_DOUBLE_EQ(word.x, 300 + 400 * slot);
        EXPECT_DOUBLE_EQ(word.y, 240);
        EXPECT_EQ(word.frame, 14);
    }
    // Bubbles are placed differently: a word in slot 3 would stand at 300 + 1200 = 1500, this
    // bubble at 1600. Its frame is drawn from 1 to 3, while a word's frame is the word itself.
    const auto bubble = itemPlace(BUBBLE, 3, scripted({1.0, 0.99}));
    EXPECT_DOUBLE_EQ(bubble.x, 1600);
    EXPECT_DOUBLE_EQ(bubble.y, 330);
    EXPECT_EQ(bubble.frame, 3);
    EXPECT_EQ(itemPlace(BUBBLE, 0, scripted({0.0, 0.0})).frame, 1);
}

TEST(FlyingMoves, ClampCatchChoiceBackgroundAndClock) {
    EXPECT_DOUBLE_EQ(clampTarget(-20), 60);
    EXPECT_DOUBLE_EQ(clampTarget(300), 300);
    EXPECT_DOUBLE_EQ(clampTarget(600), 467.25);
    // The first touched index wins, which is the older item in a list kept oldest first.
    EXPECT_EQ(caughtItem({false, true, true}), 1u);
    EXPECT_EQ(caughtItem({false, false}), std::nullopt);
    EXPECT_DOUBLE_EQ(backgroundStep(1), 3);
    EXPECT_DOUBLE_EQ(backgroundStep(2), 4.5);

    // The argument is the time before the tick: 6 becomes 5 and starts the alarm, 1 becomes 0 and
    // ends the round.
    EXPECT_EQ(clockTick(6).seconds, 5);
    EXPECT_TRUE(clockTick(6).startAlarm);
    EXPECT_FALSE(clockTick(7).startAlarm);
    EXPECT_FALSE(clockTick(2).roundEnd);
    EXPECT_TRUE(clockTick(1).roundEnd);
}

TEST(FlyingMoves, LeapfrogThresholdsScaleWithTheStageWidth) {
    struct Case {
        double leadingStageX, stageWidth;
        bool jumps;
    };
    // Each pair brackets -1678.1 times width / 800: at 1024 the threshold is -2147.968, between
    // -2147.9 and -2148.0.
    for (const Case c : {Case{-1678.0, 800, false}, Case{-1678.2, 800, true}, Case{-3356.1, 1600, false},
                         Case{-3356.3, 1600, true}, Case{-2147.9, 1024, false}, Case{-2148.0, 1024, true}}) {
        const auto jump = leapfrog(0, 1500, 1500, 1500, c.leadingStageX, c.stageWidth);
        ASSERT_EQ(jump.has_value(), c.jumps) << c.leadingStageX << " on " << c.stageWidth;
        if (jump) {
            EXPECT_EQ(jump->tile, Tile::First);
            EXPECT_DOUBLE_EQ(jump->x, 2900);
        }
    }
    // With the first tile at 2900 the second one leads, and its threshold at width 800 lies
    // between -1947.2 and -1947.3.
    EXPECT_FALSE(leapfrog(2900, 1500, 1500, 1500, -1947.2, 800));
    const auto second = leapfrog(2900, 1500, 1500, 1500, -1947.3, 800);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->tile, Tile::Second);
    EXPECT_DOUBLE_EQ(second->x, 4030);
    // Both tiles stand at 100; the tie goes to the second.
    EXPECT_EQ(leapfrog(100, 1500, 100, 1500, -1947.3, 800)->tile, Tile::Second);
}

} // namespace
