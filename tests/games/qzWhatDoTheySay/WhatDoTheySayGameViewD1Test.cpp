// The dialogue game's variant D1 on its module's library, in its wrapper on a stage, on the virtual
// clock. The draws are all 0: the round's queue is 4, 5, 1, 2, 3, asked from the end (3 first); at
// level 1 each question gives line 1 and deals the right reply (line 2) as answerMc1, then the
// wrong lines 5 and 4.
#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameViewD1.h"
#include "tests/games/qzWhatDoTheySay/DialogueGameFixture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using qzWhatDoTheySay::WhatDoTheySayGameView;
using qzWhatDoTheySay::WhatDoTheySayGameViewD1;
namespace d1 = qzWhatDoTheySay::d1;

// Plays the D1 variant through its questions with simulated drags and clicks, and checks scenes,
// bubbles, cards and voices. The tests wait for the game to be ready, drop a card on a bubble,
// then step the virtual clock until a label, panel or level appears. Each sound's name is added to
// the played list, so a test notes the list's length before an action and afterwards looks only at
// what was added. One further fixture runs the same game on a library whose scenes have no
// speaking clip.
class DialogueD1 : public DialogueGameFixture {
protected:
    // A derived fixture passes its own root here to run the same game on a changed copy of the
    // library.
    explicit DialogueD1(std::string assetsRoot = {})
        : DialogueGameFixture("qz_wdts_d1", make<WhatDoTheySayGameViewD1>(), std::move(assetsRoot)) {}

    // Looked up afresh on each call, since the clip belongs to the scene frame now shown. The
    // result is null when the scene has no such clip.
    std::shared_ptr<rt::MovieClip> speaking() { return part("dialogMc")->getChild<rt::MovieClip>("mc"); }
    rt::Point placeOf(const WhatDoTheySayGameView::Bubble& bubble) {
        return {bubble.clip->x(), bubble.clip->y()};
    }
    // The voices played since index from, without the effects.
    std::vector<std::string> voicesSince(std::size_t from) {
        std::vector<std::string> voices;
        // rfind with position 0 matches only at the start of the name, so a voice such as
        // "sound9_2mp3" is kept and "rightEffectmp3" is dropped.
        for (std::size_t k = from; k < played.size(); ++k)
            if (played[k].rfind("sound", 0) == 0) voices.push_back(played[k]);
        return voices;
    }
};

TEST_F(DialogueD1, TakesTheDrawnBubblesAsTheyAreAndStartsOnTheFixedTemplateThree) {
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(game().question().templateNumber, 3);
    // The queue of five was 4, 5, 1, 2, 3. The current question has already been taken off its
    // end, which leaves four.
    EXPECT_EQ(game().templateQueue(), (std::vector<int>{4, 5, 1, 2}));
    EXPECT_EQ(game().lineGroupsRead().size(), 21u);
    EXPECT_EQ(game().firstLineBubble().clip, panel()->getChildByName("questionMc1"));
    EXPECT_EQ(game().replyBubble().clip, panel()->getChildByName("questionMc2"));
    EXPECT_EQ(placeOf(game().firstLineBubble()), (rt::Point{50, 96}));
    EXPECT_EQ(placeOf(game().replyBubble()), (rt::Point{450, 96}));
    EXPECT_EQ(game().firstLineBubble().line, 1);
    EXPECT_EQ(game().replyBubble().line, 0);
    EXPECT_EQ(part("dialogMc")->currentFrame(), 3);
    EXPECT_TRUE(debug.lines().empty()) << debug.lines().front();
}

TEST_F(DialogueD1, EveryReplaySpeaksTheFirstLineBeforeTheReplyAndNoBubbleMovesOrIsRenamed) {
    // The queue 4, 5, 1, 2, 3 read from its end.
    const std::vector<int> asked{3, 2, 1, 5, 4};
    for (std::size_t q = 0; q < asked.size(); ++q) {
        SCOPED_TRACE(asked[q]);
        // Leaving the listen-again panel in the pass before leads to the next question, so the
        // wait comes before its number is read.
        waitReady();
        const int t = game().question().templateNumber;
        ASSERT_EQ(t, asked[q]);
        EXPECT_EQ(part("dialogMc")->currentFrame(), d1::sceneOf(t));
        EXPECT_EQ(game().firstLineBubble().clip->name(), "questionMc1");
        EXPECT_EQ(placeOf(game().firstLineBubble()), (rt::Point{50, 96}));
        EXPECT_EQ(placeOf(game().replyBubble()), (rt::Point{450, 96}));
        // Taken before the drop, so the voices compared below are those of this question's replay
        // alone.
        const std::size_t from = played.size();
        drag(cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; }),
             bubbleCentre(game().replyBubble()));
        // Waiting for say1 and then say2 also checks the order: with the reply spoken first, say2
        // would be over by the time say1 was seen, and the second wait would run out.
        ASSERT_TRUE(runUntil([this] { return speaking()->currentLabel() == "say1"; }));
        ASSERT_TRUE(runUntil([this] { return speaking()->currentLabel() == "say2"; }));
        leaveListenAgain();
        EXPECT_EQ(voicesSince(from), (std::vector<std::string>{d1::voiceOf(t, 1), d1::voiceOf(t, 2)}));
    }
    // No question follows the fifth, so the scene of the last template asked, 4, stays on show.
    EXPECT_EQ(part("dialogMc")->currentFrame(), d1::sceneOf(4));
}

TEST_F(DialogueD1, AtLevelTwoTheFourCardsAreTwoRightAndTwoWrongLinesOfTheQuestionsTemplate) {
    // Five right answers use up the whole queue and so end level 1.
    for (int q = 0; q < 5; ++q)
        answerRight();
    ASSERT_TRUE(runUntil([this] { return game().level() == 2; }, 30000));
    waitReady();
    const int t = game().question().templateNumber;
    EXPECT_EQ(t, 3);
    EXPECT_EQ(game().firstLineBubble().line, 0);
    EXPECT_EQ(game().replyBubble().line, 0);
    ASSERT_EQ(game().cards().size(), 4u);
    int right = 0;
    for (const auto& card : game().cards()) {
        // Wrong cards carry the question's own template number here, whereas the plain game takes
        // one of its wrong cards from the next template.
        EXPECT_EQ(card.card.templateNumber, t);
        right += card.card.right ? 1 : 0;
    }
    EXPECT_EQ(right, 2);
    // A wrong card's voice comes from the question's row.
    const std::size_t k = cardWhere([](const qzWhatDoTheySay::Card& c) { return !c.right; });
    physicstest::clickCentre(input, *stage, *game().cards()[k].clip->getChildByName("soundBtn"));
    EXPECT_EQ(played.back(), d1::voiceOf(t, game().cards()[k].card.line));
}

TEST_F(DialogueD1, TheListenAgainPanelShowsTheGamesSceneKeepsItsBubblesAndTheirRolesAndTakesPointerInput) {
    waitReady();
    drag(cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; }),
         bubbleCentre(game().replyBubble()));
    ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }));
    // The panel can appear while input is still held back, so the clicks below wait until the game
    // is ready.
    waitReady();
    const auto& listen = game().listenAgainPanel();
    auto scene = listen->getChild<rt::MovieClip>("dialogMc");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->currentFrame(), part("dialogMc")->currentFrame());
    // The drawn places, 20 lower than the game's own bubbles at 96. Template 3 is odd, and the
    // plain game would swap the two bubbles for it; here they stay.
    const std::array<rt::Point, 2> drawn{rt::Point{50, 116}, rt::Point{450, 116}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        auto bubble = listen->getChild<rt::MovieClip>("questionMc" + std::to_string(k + 1));
        ASSERT_TRUE(bubble);
        EXPECT_EQ((rt::Point{bubble->x(), bubble->y()}), drawn[static_cast<std::size_t>(k)]);
        auto lines = bubble->getChild<rt::MovieClip>("mc");
        ASSERT_TRUE(lines);
        // The lines inside a bubble take pointer input in this variant; in the plain game's panel
        // their children do not.
        EXPECT_TRUE(lines->mouseEnabled());
        EXPECT_TRUE(lines->mouseChildren());
        physicstest::clickCentre(input, *stage, *bubble->getChildByName("playBtn"));
        auto mouths = scene->getChild<rt::MovieClip>("mc");
        EXPECT_EQ(mouths->currentLabel(), "say" + std::to_string(k + 1));
        EXPECT_EQ(played.back(), d1::voiceOf(3, k + 1));
        // The voice just started has to finish before the next bubble's button is clicked.
        waitReady();
    }
}

TEST_F(DialogueD1, ThePlainGameStillRunsForItsOwnPrefix) {
    // The plain library gets a name space of its own, while the fixture's ns already holds the D1
    // library.
    rt::NameSpace plainNames;
    rt::installStandardFactories(plainNames);
    ASSERT_TRUE(
        plainNames.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/games/qzWhatDoTheySay/assets/qz_wdts_b3"));
    for (const auto& [names, classPrefix, isD1] :
         {std::tuple{&plainNames, "qz_wdts_b3_", false}, std::tuple{&ns, "qz_wdts_d1_", true}}) {
        SCOPED_TRACE(classPrefix);
        // Both factories are passed on both passes, so only the class prefix can decide which game
        // the wrapper makes.
        auto wrapped = std::make_shared<qzGameKit::QZChange_WathDoTheySayMain>(
            qzGameKit::GameAssets(*names, classPrefix), qzWhatDoTheySay::makeWhatDoTheySayGameView,
            qzWhatDoTheySay::makeWhatDoTheySayGameViewD1);
        host->addChild(wrapped);
        ASSERT_TRUE(wrapped->game());
        EXPECT_EQ(dynamic_cast<WhatDoTheySayGameViewD1*>(wrapped->game().get()) != nullptr, isD1);
        // This cast must succeed for both games, so it is the line above that tells them apart.
        // One of the five templates is already being asked, which leaves four.
        EXPECT_EQ(dynamic_cast<WhatDoTheySayGameView*>(wrapped->game().get())->templateQueue().size(), 4u);
        host->removeChild(wrapped);
    }
}

// The module's library with no speaking clip in any scene frame, in a folder of its own.
std::string libraryWithoutSpeakingClips() {
    const fs::path from = fs::path(KESTROVA_SOURCE_DIR) / "games/qzWhatDoTheySay/assets/qz_wdts_d1";
    const fs::path root = fs::path(KESTROVA_BINARY_DIR) / "dialogue-d1-mute-scenes";
    // Clears what an earlier run left. The recursive copy below has no overwrite option, so it
    // would fail on files that already exist.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(from, root / "qz_wdts_d1", fs::copy_options::recursive);
    std::ifstream in(from / "library.xml");
    std::stringstream xml;
    xml << in.rdbuf();
    // [^>]* cannot run past the end of a tag, so a match covers one self-closing instance element
    // and leaves its neighbours alone.
    const std::regex speakingClip(R"(<instance[^>]*symbol="qz_wdts_d1_speaking"[^>]*/>)");
    // Overwrites the copied library.xml with text read from the source folder, which itself stays
    // unchanged. The temporary stream closes at the end of the statement, so the file is complete
    // before the path is returned.
    std::ofstream(root / "qz_wdts_d1" / "library.xml") << std::regex_replace(xml.str(), speakingClip, "");
    return root.string();
}

class DialogueD1WithoutSpeakingClips : public DialogueD1 {
protected:
    // The argument is evaluated before the base constructor runs, so the edited library is on disk
    // when the fixture loads it.
    DialogueD1WithoutSpeakingClips() : DialogueD1(libraryWithoutSpeakingClips()) {}
};

TEST_F(DialogueD1WithoutSpeakingClips, SetsUpItsCardsAndPlaysEveryVoiceWithoutTheAnimation) {
    // Shows that the edit took effect; otherwise the rest of the test would run on an ordinary
    // library.
    ASSERT_FALSE(speaking());
    ASSERT_EQ(game().cards().size(), 3u);
    waitReady();
    physicstest::clickCentre(
        input, *stage,
        *game().firstLineBubble().clip->getChildByName("answer")->self<rt::MovieClip>()->getChildByName(
            "soundBtn"));
    EXPECT_EQ(played.back(), d1::voiceOf(3, 1));
    waitReady();
    // Noted after the click on the first line's button, so that voice is not counted as part of
    // the replay.
    const std::size_t from = played.size();
    drag(cardWhere([](const qzWhatDoTheySay::Card& c) { return c.right; }),
         bubbleCentre(game().replyBubble()));
    ASSERT_TRUE(runUntil([this] { return game().listenAgainPanel() != nullptr; }));
    EXPECT_EQ(voicesSince(from), (std::vector<std::string>{d1::voiceOf(3, 1), d1::voiceOf(3, 2)}));
    leaveListenAgain();
    waitReady();
    // Template 2 follows 3 in the queue, so the game moves on even though no animation ran.
    EXPECT_EQ(game().question().templateNumber, 2);
}

} // namespace
