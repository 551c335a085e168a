// The dialogue game on its module's library, in its wrapper on a stage, on the virtual clock. The
// draws are all 0: the round's templates are 1, 3, 5, 8 and 10, asked from the end (10 first); at
// level 1 each question gives line 1 and deals the right reply (line 2) as answerMc1, then the
// wrong lines 5 and 4.
#include "tests/games/qzWhatDoTheySay/DialogueGameFixture.h"

namespace {

using qzWhatDoTheySay::WhatDoTheySayGameView;

// A dialogue whose lines have no voice, as a line frame above 5 has none.
class VoicelessLines : public WhatDoTheySayGameView {
public:
    using WhatDoTheySayGameView::WhatDoTheySayGameView;

protected:
    // An empty name means the line has no voice. The game must then carry on as if the voice had
    // ended, without looking up a sound.
    std::string voiceOfLine(int, int) const override { return {}; }
};

// Runs the plain view on the qz_wdts_b3 library. The tests read what was heard from the played
// list, in playing order: by its length, by a count of one name, or by its last two entries.
class DialogueGame : public DialogueGameFixture {
protected:
    DialogueGame() : DialogueGameFixture("qz_wdts_b3", make<WhatDoTheySayGameView>()) {}
};

TEST_F(DialogueGame, StartsOnTheLastTemplateWithNewBubblesInTheDrawnPlaces) {
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(played, std::vector<std::string>{"VOmp3"});
    // The panel takes no input while the opening voice plays; the end of this test checks that
    // input comes back.
    EXPECT_FALSE(panel()->mouseChildren());
    EXPECT_FALSE(part("tempalteMc")->visible());
    EXPECT_FALSE(part("TanswerMc")->visible());
    // Template 10 has already been taken off the end of the five.
    EXPECT_EQ(game().templateQueue(), (std::vector<int>{1, 3, 5, 8}));
    ASSERT_EQ(game().lineGroupsRead().size(), 12u);
    // Each entry splits the lines into the first line {1}, the right reply {2} and the wrong
    // replies {3, 4, 5}. The cards are dealt from these groups.
    for (const auto& groups : game().lineGroupsRead())
        EXPECT_EQ(groups, (qzWhatDoTheySay::LineGroups{{1}, {2}, {3, 4, 5}}));
    EXPECT_EQ(game().question().templateNumber, 10);
    // Template 10 is even: the first-line bubble stands first, as questionMc1, with line 1 shown.
    EXPECT_EQ(game().firstLineBubble().clip->name(), "questionMc1");
    EXPECT_EQ(game().firstLineBubble().clip->x(), 50);
    EXPECT_EQ(game().firstLineBubble().line, 1);
    EXPECT_EQ(game().replyBubble().line, 0);
    EXPECT_EQ(part("dialogMc")->currentFrame(), 12);
    // The last child is drawn on top, so a dragged card passes over the bubbles and not behind
    // them.
    EXPECT_EQ(panel()->getChildIndex(part("answerPanelMc").get()), panel()->numChildren() - 1);
    ASSERT_EQ(game().cards().size(), 3u);
    EXPECT_TRUE(game().cards()[0].card.right);
    waitReady();
    EXPECT_TRUE(panel()->mouseChildren());
}

TEST_F(DialogueGame, DropsCountOnlyOverBubblesAndTheRightReplyEarnsAMarkAndTheReplay) {
    waitReady();
    const auto right = cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; });
    // The home position is noted before the first drag, to compare with after the card has
    // returned.
    const auto startX = game().cards()[right].clip->x();
    // Over no bubble: back home, nothing counted.
    drag(right, {400, 560});
    // The single entry is the opening voice: a drop beside the bubbles makes no sound and does not
    // count as wrong.
    EXPECT_TRUE(played.size() == 1 && game().wrongDrops() == 0);
    EXPECT_EQ(game().cards()[right].clip->x(), startX);
    // The right reply on the first-line bubble is a wrong drop.
    drag(right, bubbleCentre(game().firstLineBubble()));
    EXPECT_EQ(game().wrongDrops(), 1);
    EXPECT_EQ(count("wrongEffectmp3"), 1);
    // The wrong effect has to end and input has to come back before the card can be dragged again.
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    // One wrong drop then the right one: a mark, then the exchange in speaking order.
    drag(right, bubbleCentre(game().replyBubble()));
    EXPECT_TRUE(game().cards()[right].locked);
    EXPECT_EQ(game().replyBubble().line, 2);
    ASSERT_TRUE(runUntil([this] { return game().rightNum() == 1; }));
    EXPECT_EQ(part("scorePanel")->getChild<rt::MovieClip>("rMc1")->currentFrame(), 3);
    ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }));
    const std::vector<std::string> replay(played.end() - 2, played.end());
    EXPECT_EQ(replay, (std::vector<std::string>{"sound9_2mp3", "sound9_1mp3"}));
    EXPECT_TRUE(panel()->mouseChildren());
}

TEST_F(DialogueGame, AWrongCardOverBothBubblesCountsOnceAndTwoWrongDropsShowTheAnswerWithoutAMark) {
    waitReady();
    const auto wrong = cardWhere([](const qzWhatDoTheySay::Card& c) { return !c.right; });
    // This point lies where the card overlaps both bubbles. One drop must count once, not once for
    // each bubble it touches.
    drag(wrong, {400, 150});
    EXPECT_EQ(game().wrongDrops(), 1);
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    drag(wrong, bubbleCentre(game().replyBubble()));
    EXPECT_EQ(game().wrongDrops(), 2);
    // An empty id means that no sound is current any more. The delay measured below starts from
    // that moment.
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId().empty(); }));
    const auto right = cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; });
    EXPECT_TRUE(game().cards()[right].glows);
    EXPECT_EQ(game().replyBubble().line, 0);
    // The answer must still be hidden after 1900 ms and shown after 1900 + 200 = 2100 ms, which
    // brackets the delay without fixing its exact length.
    clock.advance(1900);
    EXPECT_EQ(game().replyBubble().line, 0);
    clock.advance(200);
    EXPECT_EQ(game().replyBubble().line, 2);
    // Showing the answer also clears the count, so the next question starts with no wrong drops.
    EXPECT_EQ(game().wrongDrops(), 0);
    ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }));
    // The replay and its panel come as usual, but an answer that was shown earns no mark.
    EXPECT_EQ(game().rightNum(), 0);
}

TEST_F(DialogueGame, TheListenAgainPanelKeepsAnEvenTemplatesBubblesAndSwapsAnOddOnesAndNeverRecords) {
    waitReady();
    answerRight(); // template 10
    answerRight(); // template 8
    answerRight(); // template 5, odd
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    EXPECT_EQ(game().question().templateNumber, 3);
    // For an odd template the reply bubble comes first and is named questionMc1. For template 10,
    // which is even, that name belongs to the first-line bubble.
    EXPECT_EQ(game().replyBubble().clip->name(), "questionMc1");
    const auto right = cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; });
    drag(right, bubbleCentre(game().replyBubble()));
    ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }));
    // Template 3 replays its reply first: the line spoken first is the one the player supplied.
    const std::vector<std::string> replay(played.end() - 2, played.end());
    EXPECT_EQ(replay, (std::vector<std::string>{"sound3_2mp3", "sound3_1mp3"}));
    const auto& listen = game().listenAgainPanel();
    auto q1 = listen->getChild<rt::MovieClip>("questionMc1");
    auto q2 = listen->getChild<rt::MovieClip>("questionMc2");
    EXPECT_EQ(q1->x(), 450); // swapped: drawn at 50
    EXPECT_EQ(q2->x(), 50);
    for (const auto& bubble : {q1, q2}) {
        // Both recording buttons are hidden. With the two null recorders checked at the end, this
        // shows that the panel offers no recording here.
        EXPECT_FALSE(bubble->getChildByName("recodeBtn")->visible());
        EXPECT_FALSE(bubble->getChildByName("stoprecodeBtn")->visible());
        EXPECT_FALSE(bubble->getChild<rt::MovieClip>("mc")->mouseChildren());
    }
    // questionMc1 shows the first line and, with role 2, speaks it as the second speaker.
    physicstest::clickCentre(input, *stage, *q1->getChildByName("playBtn"));
    EXPECT_EQ(played.back(), "sound3_1mp3");
    // The id names the kind of sound being played, not the file, so it is the same whichever line
    // is heard.
    EXPECT_EQ(game().currentSoundId(), "reCodeVo");
    EXPECT_EQ(listen->getChild<rt::MovieClip>("dialogMc")->getChild<rt::MovieClip>("mc")->currentLabel(),
              "say2");
    EXPECT_EQ(game().recordControls()->recorder(1), nullptr);
    EXPECT_EQ(game().recordControls()->recorder(2), nullptr);
}

TEST_F(DialogueGame, FiveMarksLeadToLevelTwoWhereBothLinesArePlacedAndTheNextTemplatesLineIsWrong) {
    // Five right answers give five marks, and the number of marks picks the reward sound,
    // shells5mp3.
    for (int q = 0; q < 5; ++q)
        answerRight();
    ASSERT_TRUE(runUntil([this] { return count("shells5mp3") == 1; }));
    EXPECT_TRUE(game().niceTryPanel());
    // Level 2 begins 3000 ms after the reward sound.
    const double reward = rewardLength();
    // At 2900 ms after the reward the level must still be 1, and at most 200 ms more must bring
    // level 2. The change is thus pinned between 2900 and 3100 ms.
    clock.advance(reward + 2900);
    EXPECT_EQ(game().level(), 1);
    ASSERT_TRUE(runUntil([this] { return game().level() == 2; }, 200));
    EXPECT_EQ(played.back(), "next_levelmp3");
    // Level 2 starts again from template 10 and not from where level 1 ended.
    EXPECT_EQ(game().question().templateNumber, 10);
    ASSERT_EQ(game().cards().size(), 4u);
    // Exactly one of the four cards is a wrong line from template 11, the one after the question's
    // 10.
    EXPECT_EQ(std::count_if(game().cards().begin(), game().cards().end(),
                            [](const auto& c) { return !c.card.right && c.card.templateNumber == 11; }),
              1);
    waitReady();
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    // Two cards are right at this level, so being right is not enough to choose one. The target
    // says which bubble each card belongs to.
    const auto first = cardWhere([](const qzWhatDoTheySay::Card& c) {
        return c.right && c.target == qzWhatDoTheySay::Target::FirstLine;
    });
    drag(first, bubbleCentre(game().firstLineBubble()));
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    EXPECT_TRUE(game().cards()[first].locked);
    // One placed line earns nothing yet. The mark comes only when the reply is placed as well.
    EXPECT_EQ(game().rightNum(), 0);
    // A locked card starts no drag.
    drag(first, bubbleCentre(game().replyBubble()));
    // Had the locked card moved, this drop on the wrong bubble would have counted as a wrong one.
    EXPECT_EQ(game().wrongDrops(), 0);
    const auto reply = cardWhere(
        [](const qzWhatDoTheySay::Card& c) { return c.right && c.target == qzWhatDoTheySay::Target::Reply; });
    drag(reply, bubbleCentre(game().replyBubble()));
    ASSERT_TRUE(runUntil([this] { return game().rightNum() == 1; }));
}

TEST_F(DialogueGame, NoMarksPlayKeepTryingAndThePlayAgainPanelAtOnceAndPlayAgainStartsSilently) {
    // Two wrong drops on each question show the answer every time, so the level ends with no marks
    // at all.
    for (int q = 0; q < 5; ++q)
        answerWrongTwice();
    ASSERT_TRUE(runUntil([this] { return count("keep_tryingmp3") == 1; }));
    ASSERT_TRUE(runUntil([this] { return game().playAgainPanel() != nullptr; }));
    // With no marks the reward sound is skipped altogether, and keep_tryingmp3 takes its place.
    EXPECT_EQ(count("shells0mp3") + count("shells1mp3"), 0);
    const auto before = played.size();
    // The button sits deeper inside the panel, so it is searched for among the descendants and not
    // only among the direct children.
    physicstest::clickCentre(input, *stage,
                             *physicstest::findDescendant(game().playAgainPanel()->panel(), "yesBtn"));
    EXPECT_EQ(game().level(), 1);
    // Question numbers start at 0, so this is the first question of a new level 1.
    EXPECT_EQ(game().questionNumber(), 0);
    EXPECT_TRUE(panel()->mouseChildren());
    // Half a second of silence shows that playing again does not repeat the opening voice. Input
    // is open at once for the same reason.
    clock.advance(500);
    EXPECT_EQ(played.size(), before);
}

TEST_F(DialogueGame, ClosingBeforeLevelTwoPlaysNoLevelUpVoiceAndNothingRunsAfterClear) {
    for (int q = 0; q < 5; ++q)
        answerRight();
    ASSERT_TRUE(runUntil([this] { return count("shells5mp3") == 1; }));
    clock.advance(rewardLength() + 1500); // inside the 3000 ms before level 2
    ASSERT_TRUE(wrapper->getChildByName("closeBtn"));
    physicstest::clickCentre(input, *stage, *wrapper->getChildByName("closeBtn"));
    // Noted after the click on the close button, so a sound made by closing itself would not fail
    // the test.
    const auto before = played.size();
    // About 1500 ms of the wait for level 2 were left when the game closed. Ten seconds go far
    // past that, so a timer still alive would have fired.
    clock.advance(10000);
    EXPECT_EQ(played.size(), before);
    EXPECT_EQ(count("next_levelmp3"), 0);
    EXPECT_EQ(game().level(), 1);
}

TEST_F(DialogueGame, ALineWithoutAVoicePlaysNothingAndTheReplayGoesOnToTheListenAgainPanel) {
    // The fixture has already started an ordinary game. It is taken off the host and both lists
    // are emptied, so that everything checked below comes from the voiceless game.
    host->removeChildren();
    views.clear();
    played.clear();
    const qzGameKit::ViewFactory voiceless = [this](const qzGameKit::GameAssets& assets,
                                                    const std::shared_ptr<rt::MovieClip>& panel) {
        // The first option makes every draw 0, which keeps the question and card order of the
        // other tests. The second records sounds in the same list the fixture uses.
        qzWhatDoTheySay::ViewOptions options{[] { return 0.0; },
                                             [this](const std::string& name) { played.push_back(name); }};
        auto view = std::make_shared<VoicelessLines>(assets, panel, options);
        view->start();
        // Joins the fixture's list so that helpers such as game() and waitReady() act on this
        // view.
        views.push_back(view);
        return view;
    };
    // The same factory stands in both places, so the wrapper makes the voiceless game whichever
    // variant it picks.
    wrapper = std::make_shared<qzGameKit::QZChange_WathDoTheySayMain>(
        qzGameKit::GameAssets(ns, "qz_wdts_b3_"), voiceless, voiceless);
    host->addChild(wrapper);
    waitReady();
    drag(cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; }),
         bubbleCentre(game().replyBubble()));
    ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }, 6000));
    // Only the opening voice and the right effect were heard. The two replay lines added nothing,
    // and still the panel came.
    EXPECT_EQ(played, (std::vector<std::string>{"VOmp3", "rightEffectmp3"}));
    EXPECT_TRUE(panel()->mouseChildren());
    // A card's voice button: nothing plays and input comes back on a later turn.
    auto back = physicstest::findDescendant(game().listenAgainPanel(), "backBtn");
    physicstest::clickCentre(input, *stage, *back);
    ASSERT_TRUE(runUntil([this] { return ready(); }));
    physicstest::clickCentre(input, *stage, *game().cards()[0].clip->getChildByName("soundBtn"));
    // The id is set although there is nothing to play. Input must not wait for a sound's end that
    // will never come, which the 40 ms below check.
    EXPECT_EQ(game().currentSoundId(), "answerVo");
    clock.advance(40);
    EXPECT_TRUE(panel()->mouseChildren());
    EXPECT_EQ(played.size(), 2u);
    // No sound was looked for: none is missing.
    EXPECT_FALSE(debug.contains("qz_wdts_b3_")) << (debug.lines().empty() ? "" : debug.lines().front());
}

} // namespace
