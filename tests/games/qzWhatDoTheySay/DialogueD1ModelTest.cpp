// The variant D1's voice and scene table, its choice of a round's templates and its level-2 deal,
// without a display.
#include "games/qzWhatDoTheySay/model/Dialogue.h"
#include "games/qzWhatDoTheySay/model/DialogueD1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using namespace qzWhatDoTheySay;

// Checks d1's tables against arithmetic on the template number, then its random functions against
// properties that must hold for whatever is drawn. Templates 1 to 3 stand alone, while 4 to 21
// combine six openings with three replies. The round and deal tests take their draws from seeded
// engines, so a failure repeats exactly. Line groups passed to the deal decide which lines can be
// wrong.
TEST(DialogueD1Table, TheSceneFollowsTheReplyAndRowFourAloneHasTheRainAsItsThirdLine) {
    std::set<std::string> voices;
    for (int t = 1; t <= d1::TEMPLATE_COUNT; ++t)
        for (int f = 1; f <= VOICED_LINES; ++f)
            voices.insert(d1::voiceOf(t, f));
    // The set drops repeats: 21 templates share their recordings, so far fewer names than table
    // cells remain.
    EXPECT_EQ(voices.size(), 27u);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(d1::voiceOf(t, 1), "sound" + std::to_string(t) + "_1mp3");
        EXPECT_EQ(d1::sceneOf(t), t);
    }
    for (int t = 4; t <= d1::TEMPLATE_COUNT; ++t) {
        SCOPED_TRACE(t);
        // Three consecutive templates share an opening and the reply cycles through 7, 8 and 9.
        // For t = 9, 5 / 3 + 1 gives opening 2 and 5 % 3 + 7 gives reply 9, hence scene 11.
        const int opening = (t - 4) / 3 + 1;
        const int reply = (t - 4) % 3 + 7;
        EXPECT_EQ(d1::voiceOf(t, 1), "sound4_" + std::to_string(opening) + "mp3");
        EXPECT_EQ(d1::voiceOf(t, 2), "sound4_" + std::to_string(reply) + "mp3");
        EXPECT_EQ(d1::voiceOf(t, 3), t == 4 ? "sound4_8mp3" : "sound4_10mp3");
        EXPECT_EQ(d1::sceneOf(t), reply == 7 ? 3 + opening : reply == 8 ? 10 : 11);
    }
    EXPECT_EQ(d1::sceneOf(6), 11); // line 2 "sound4_9mp3"
    // Out-of-range lookups have defined answers: an empty voice name for a line or template past
    // the end, and scene 1 for template 0.
    EXPECT_EQ(d1::voiceOf(4, 6), "");
    EXPECT_EQ(d1::voiceOf(22, 1), "");
    EXPECT_EQ(d1::sceneOf(0), 1);
}

TEST(DialogueD1Round, EveryRoundHoldsTheThreeFixedTemplatesAndTwoDifferentOthers) {
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const qzGameKit::UniformSource random = [&] { return unit(engine); };
    std::set<int> seen;
    for (int round = 0; round < 500; ++round) {
        auto templates = d1::roundTemplates(random);
        ASSERT_EQ(templates.size(), 5u);
        // Sorting puts the fixed 1, 2, 3 in front, as the others start at 4. The strict comparison
        // further down then also rules out a duplicate pair.
        std::sort(templates.begin(), templates.end());
        EXPECT_EQ(templates[0], 1);
        EXPECT_EQ(templates[1], 2);
        EXPECT_EQ(templates[2], 3);
        EXPECT_GE(templates[3], 4);
        EXPECT_LT(templates[3], templates[4]);
        EXPECT_LE(templates[4], d1::TEMPLATE_COUNT);
        seen.insert(templates.begin() + 3, templates.end());
    }
    EXPECT_EQ(seen.size(), 18u); // every other template comes up
    // All draws 0 keep every order: the first two of the rest, then the fixed ones.
    EXPECT_EQ(d1::roundTemplates([] { return 0.0; }), (std::vector<int>{4, 5, 1, 2, 3}));
}

TEST(DialogueD1Deal, LevelTwoDealsTwoRightAndTwoWrongLinesAllOfTheQuestionsTemplate) {
    const LineGroups groups{{1}, {2}, {3, 4, 5}};
    std::mt19937 engine(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const qzGameKit::UniformSource random = [&] { return unit(engine); };
    for (int t : {3, 9, 21}) {
        SCOPED_TRACE(t);
        // OwnTemplate keeps the first wrong card on t, whereas the default deal takes it from the
        // next template.
        const Question q = dealQuestion(2, t, groups, random, FirstWrongAt::OwnTemplate);
        ASSERT_EQ(q.cards.size(), 4u);
        EXPECT_EQ(std::count_if(q.cards.begin(), q.cards.end(), [](const Card& c) { return c.right; }), 2);
        // A set, so dealing the same wrong line twice would leave one entry and fail the size
        // check.
        std::set<int> wrongLines;
        for (const Card& card : q.cards) {
            EXPECT_EQ(card.templateNumber, t);
            if (!card.right) wrongLines.insert(card.line);
        }
        EXPECT_EQ(wrongLines.size(), 2u);
        EXPECT_TRUE(std::all_of(wrongLines.begin(), wrongLines.end(), [](int line) { return line >= 3; }));
    }
}

} // namespace
