// The dialogue game's rules and tables, without a display.
#include "games/qzWhatDoTheySay/model/Dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using namespace qzWhatDoTheySay;

// Hands out the given draws in order, then 0.
qzGameKit::UniformSource scripted(std::vector<double> draws) {
    // The position lives inside the lambda, so a copy of the returned source continues on its own
    // from where it was copied. With {0.4} the calls give 0.4, 0, 0 and so on.
    return [draws = std::move(draws), next = std::size_t{0}]() mutable {
        return next < draws.size() ? draws[next++] : 0.0;
    };
}

TEST(DialogueLineGroups, LabelsDivideTheLineClip) {
    struct Case {
        std::vector<int> labels;
        int frames;
        LineGroups groups;
    };
    for (const Case& c :
         {Case{{}, 5, {{1}, {2}, {3, 4, 5}}}, Case{{1}, 5, {{1}, {2}, {3, 4, 5}}},
          Case{{1, 3, 4}, 6, {{1, 2}, {3}, {4, 5, 6}}}, Case{{1, 2, 3, 5}, 6, {{1}, {2}, {3, 4}}}}) {
        SCOPED_TRACE(c.labels.size());
        EXPECT_EQ(lineGroups(c.labels, c.frames), c.groups);
    }
}

TEST(DialogueTable, VoicesScenesAndTheTemplateAfterTheLast) {
    EXPECT_EQ(voiceOf(1, 1), "sound1_1mp3");
    EXPECT_EQ(voiceOf(12, 5), "sound9_1mp3");
    // A line past the fifth or a template past the twelfth gives an empty name rather than an
    // out-of-range read.
    EXPECT_EQ(voiceOf(3, 6), "");
    EXPECT_EQ(voiceOf(13, 1), "");
    EXPECT_EQ(sceneOf(1), 7);
    EXPECT_EQ(sceneOf(9), 12);
    EXPECT_EQ(nextTemplate(11), 12);
    // The successor wraps round, so it is a valid template even for the last one.
    EXPECT_EQ(nextTemplate(12), 1);
    std::set<std::string> voices;
    for (int t = 1; t <= TEMPLATE_COUNT; ++t)
        for (int f = 1; f <= VOICED_LINES; ++f)
            voices.insert(voiceOf(t, f));
    // Twelve templates of five lines make 60 cells, but recordings are shared, so the set ends up
    // much smaller.
    EXPECT_EQ(voices.size(), 25u);
}

TEST(DialogueRound, EveryRoundHoldsOneTemplateOfEachPairAndThreeOfOneParity) {
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const qzGameKit::UniformSource random = [&] { return unit(engine); };
    for (int round = 0; round < 500; ++round) {
        auto templates = roundTemplates(random);
        ASSERT_EQ(templates.size(), 5u);
        // Pairs are (1, 2), (3, 4) and so on, and do not overlap. Once sorted, position pair - 1
        // must therefore hold that pair's pick: 7 and 8 both give (t + 1) / 2 = 4.
        std::sort(templates.begin(), templates.end());
        for (int pair = 1; pair <= 4; ++pair)
            EXPECT_EQ((templates[static_cast<std::size_t>(pair - 1)] + 1) / 2, pair);
        // The fifth pick comes from 9 to 12, that is from pair 5 or 6.
        EXPECT_TRUE((templates[4] + 1) / 2 == 5 || (templates[4] + 1) / 2 == 6);
        // Five picks split three to two between the parities, so the odd count is 2 or 3 depending
        // on which parity leads.
        const auto odd = std::count_if(templates.begin(), templates.end(), [](int t) { return t % 2 == 1; });
        EXPECT_TRUE(odd == 2 || odd == 3) << odd;
    }
}

TEST(DialogueRound, DrawsChooseTheFifthPairAndTheParity) {
    // Parity draws for slots 1 to 4 alternate odd, even; then the fifth pair's draw and its parity.
    EXPECT_EQ(pickTemplates(scripted({0.4, 0.6, 0.4, 0.6, 0.61, 0.4})), (std::vector<int>{1, 4, 5, 8, 11}));
    // A draw of exactly 0.6 still means pair 5, while 0.61 above moves on to pair 6. The last draw
    // then picks the parity: 0.4 gave 11 and 0.6 gives 10.
    EXPECT_EQ(pickTemplates(scripted({0.4, 0.6, 0.4, 0.6, 0.6, 0.6})), (std::vector<int>{1, 4, 5, 8, 10}));
    // Three odd picks force the even template whatever the draw.
    EXPECT_EQ(pickTemplates(scripted({0.4, 0.4, 0.4, 0.0, 0.0})), (std::vector<int>{1, 3, 5, 8, 10}));
    // The mirror case: three even picks force the odd 7 and 11, and 0.9 selects pair 6.
    EXPECT_EQ(pickTemplates(scripted({0.6, 0.6, 0.6, 0.9, 0.9})), (std::vector<int>{2, 4, 6, 7, 11}));
}

TEST(DialogueReplay, BothTemplatesOfAPairReplayTheSameExchange) {
    EXPECT_FALSE(firstLineAtFirstPosition(3));
    EXPECT_TRUE(firstLineAtFirstPosition(4));
    const std::vector<std::string> exchange{"sound3_2mp3", "sound3_1mp3"};
    EXPECT_EQ(replayVoices(3, 1, 2), exchange);
    EXPECT_EQ(replayVoices(4, 1, 2), exchange);
    EXPECT_EQ(panelRoleOfFirstBubble(3), 2);
    EXPECT_EQ(panelRoleOfFirstBubble(4), 1);
}

TEST(DialogueDeal, LevelOneDealsOneRightReplyAndTwoWrongLinesOfTheTemplate) {
    const LineGroups groups{{1}, {2}, {3, 4, 5}};
    // An empty script makes every draw 0, so the deal is fixed.
    const auto q = dealQuestion(1, 5, groups, scripted({}));
    EXPECT_EQ(q.givenLine, 1);
    EXPECT_EQ(q.rightReply, 2);
    ASSERT_EQ(q.cards.size(), 3u);
    EXPECT_EQ(std::count_if(q.cards.begin(), q.cards.end(), [](const Card& c) { return c.right; }), 1);
    for (const auto& card : q.cards) {
        EXPECT_EQ(card.templateNumber, 5);
        if (card.right)
            EXPECT_EQ(card.target, Target::Reply);
        else
            EXPECT_GE(card.line, 3);
    }
}

TEST(DialogueDeal, LevelTwoShowsItsFirstWrongLineAtTheNextTemplateAndOneAfterTwelve) {
    const LineGroups groups{{1}, {2}, {3, 4, 5}};
    // 4 is an ordinary template whose successor is 5; 12 is the edge where the successor must be 1
    // and not 13.
    for (const int t : {4, 12}) {
        SCOPED_TRACE(t);
        const auto q = dealQuestion(2, t, groups, scripted({}));
        ASSERT_EQ(q.cards.size(), 4u);
        const auto& cards = q.cards;
        // Searches by whole-card equality, so the test does not depend on the order in which the
        // cards were laid out.
        const auto has = [&](const Card& wanted) {
            return std::find(cards.begin(), cards.end(), wanted) != cards.end();
        };
        EXPECT_TRUE(has({true, Target::FirstLine, t, 1}));
        EXPECT_TRUE(has({true, Target::Reply, t, 2}));
        // One wrong card must belong to the next template and the other to t itself. For t = 12
        // this counts the cards of template 1.
        const auto wrongOfNext = std::count_if(cards.begin(), cards.end(), [&](const Card& c) {
            return !c.right && c.templateNumber == nextTemplate(t);
        });
        const auto wrongOfOwn = std::count_if(
            cards.begin(), cards.end(), [&](const Card& c) { return !c.right && c.templateNumber == t; });
        EXPECT_EQ(wrongOfNext, 1);
        EXPECT_EQ(wrongOfOwn, 1);
        for (const auto& card : cards)
            EXPECT_LE(card.templateNumber, TEMPLATE_COUNT);
    }
}

// The card's own target decides. A right card over both bubbles is still right because its target
// is among them. A wrong card's target has no effect, so touching either bubble makes it wrong,
// and touching neither gives None for any card.
TEST(DialogueDrop, RightOnTargetWrongOnTheOtherOrAnyAndNothingOverNoBubble) {
    const Card reply{true, Target::Reply, 1, 2};
    const Card first{true, Target::FirstLine, 1, 1};
    const Card wrong{false, Target::Reply, 1, 3};
    struct Case {
        Card card;
        bool overFirst, overReply;
        Drop drop;
    };
    for (const Case& c : {Case{reply, false, true, Drop::Right}, Case{reply, true, false, Drop::Wrong},
                          Case{reply, true, true, Drop::Right}, Case{reply, false, false, Drop::None},
                          Case{first, true, false, Drop::Right}, Case{first, false, true, Drop::Wrong},
                          Case{wrong, true, true, Drop::Wrong}, Case{wrong, false, true, Drop::Wrong},
                          Case{wrong, false, false, Drop::None}}) {
        // The streamed values identify the failing row, as the loop sets no trace.
        EXPECT_EQ(judgeDrop(c.card, c.overFirst, c.overReply), c.drop)
            << c.card.right << static_cast<int>(c.card.target) << c.overFirst << c.overReply;
    }
}

} // namespace
