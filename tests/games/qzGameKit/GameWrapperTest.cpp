// The game wrappers on the kit's test library and a test view: the start sequence on every add, the
// frame-tick container of the flying wrapper, the view chosen by the dialogue prefix, and the close
// sequence with and without a host.
#include "GameKitScene.h"

#include "games/qzGameKit/EnterFrameManagement.h"
#include "games/qzGameKit/GameWrappers.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

namespace {

using gamekittest::GameKitScene;
using gamekittest::KeepingHost;
using gamekittest::TestGameView;
using namespace qzGameKit;

// Fixture for the wrapper tests. A view is built when a wrapper is added to the host, lands in
// views in the order built, and writes to the one shared log, so a test can tell the views apart
// by index but reads their log lines together.
class GameWrapper : public GameKitScene {
protected:
    std::shared_ptr<KeepingHost> host = std::make_shared<KeepingHost>();
    // The base class has already made the stage. With the host on it, adding a wrapper to the host
    // also puts that wrapper on the stage.
    GameWrapper() { stage->addChild(host); }

    // Extra arguments go on to the wrapper's constructor after the view factory; the flying
    // wrapper takes its frame-tick list this way.
    template <class W, class... More> std::shared_ptr<W> wrapper(More&&... more) {
        return std::make_shared<W>(assets(), testViews(), std::forward<More>(more)...);
    }
    // The clip must exist and be a MovieClip, so use this only for parts that the test library is
    // known to hold.
    static int frameOf(const std::shared_ptr<rt::DisplayObject>& clip) {
        return std::dynamic_pointer_cast<rt::MovieClip>(clip)->currentFrame();
    }
};

// Building is tied to the add and not to the constructor, so a wrapper can be made early at no
// cost. Each add starts afresh, which means that panel and view pointers taken before a re-add are
// stale.
TEST_F(GameWrapper, ConstructionBuildsNothingAndEachAddBuildsANewPanelAndView) {
    auto spelling = wrapper<QZChange_MagicBoxMain>();
    EXPECT_EQ(spelling->numChildren(), 0);
    EXPECT_FALSE(spelling->gamePanel());
    host->addChild(spelling);
    auto firstPanel = spelling->gamePanel();
    ASSERT_TRUE(firstPanel);
    EXPECT_EQ(firstPanel->parent(), spelling.get());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(spelling->game(), views[0]);
    // The close button stands on the wrapper, above the panel.
    auto closeBtn = spelling->getChildByName("closeBtn");
    ASSERT_TRUE(closeBtn);
    EXPECT_GT(spelling->getChildIndex(closeBtn.get()), spelling->getChildIndex(firstPanel.get()));

    // Taking the wrapper off and putting it back is a full restart: the old panel is detached, and
    // the child count of two shows that neither it nor the old close button is left behind.
    host->removeChild(spelling);
    host->addChild(spelling);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_NE(spelling->gamePanel(), firstPanel);
    EXPECT_EQ(firstPanel->parent(), nullptr);
    EXPECT_EQ(spelling->game(), views[1]);
    EXPECT_EQ(spelling->numChildren(), 2); // one panel, one close button
}

// Removal alone clears nothing, because the host bypasses the close path. The next add has to
// clear the old view before it builds the new one, or the two would run side by side.
TEST_F(GameWrapper, AnAddAfterTheBackKeyClearsTheEarlierViewFirst) {
    auto dialogue = std::make_shared<QZChange_WathDoTheySayMain>(assets(), testViews(), testViews());
    host->addChild(dialogue);
    views[0]->later(500, "old delay");
    views[0]->sounds().playAlarm();
    // The Back key: the host takes the wrapper off without its close path.
    host->removeChild(dialogue);
    // At 100 ms the old intro and the 500 ms delay are both still pending, so the second add
    // really has something to cancel.
    clock.advance(100);
    host->addChild(dialogue);
    EXPECT_EQ(log, std::vector<std::string>{"clear"});
    EXPECT_TRUE(views[0]->sounds().cleared());
    EXPECT_FALSE(views[0]->sounds().alarmPlaying());
    // Five seconds is well past the old delay's due time. A surviving delay would add "old delay"
    // to the log, and a surviving intro a second "end title".
    clock.advance(5000);
    // Only the new view's intro ends; the old view's voice, delay and alarm are gone.
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "end title"}));
}

// The flying wrapper is given its own tick list so that the shared instance stays untouched, and
// the other two wrappers can then be checked against that shared one.
TEST_F(GameWrapper, OnlyTheFlyingAddMakesTheWrapperTheFrameTickContainer) {
    EnterFrameManagement ticks;
    auto flying = wrapper<QZChange_FlyingMain>(&ticks);
    EXPECT_FALSE(ticks.container());
    host->addChild(flying);
    EXPECT_EQ(ticks.container(), flying);

    EnterFrameManagement& shared = EnterFrameManagement::getInstance();
    host->addChild(wrapper<QZChange_MagicBoxMain>());
    host->addChild(std::make_shared<QZChange_WathDoTheySayMain>(assets(), testViews(), testViews()));
    EXPECT_FALSE(shared.container());
    EXPECT_EQ(ticks.container(), flying);
    // Built without a tick list and not added to anything, so the checks on the containers above
    // aren't disturbed.
    EXPECT_EQ(std::make_shared<QZChange_FlyingMain>(assets(), testViews())->className(),
              "QZChange_FlyingMain");
}

// Level and marks are changed on the first view and then read from the second. They start over
// because a new view is built, not because the close resets the old one.
TEST_F(GameWrapper, CloseThenAddStartsAtLevelOneWithEveryMarkAtFrameOne) {
    auto spelling = wrapper<QZChange_MagicBoxMain>();
    host->addChild(spelling);
    views[0]->earn(1);
    views[0]->earn(2);
    views[0]->level = 2;
    ASSERT_EQ(frameOf(views[0]->scorePanel->getChildByName("rMc2")), 3);
    spelling->qzcloseViewer();
    // This host only counts doback() and keeps the wrapper, so the test has to take it off itself
    // before adding it again.
    host->removeChild(spelling);
    host->addChild(spelling);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1]->level, 1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(frameOf(views[1]->scorePanel->getChildByName("rMc" + std::to_string(k))), 1) << k;
}

// The prefix is compared whole and with case: a missing final underscore, capitals or another
// package's prefix all give the plain view.
TEST_F(GameWrapper, TheD1ViewOnlyForTheExactPrefix) {
    struct Case {
        std::string prefix;
        const char* view;
    };
    for (const Case& c : {Case{"qz_wdts_d1_", "d1"}, Case{"", "plain"}, Case{"qz_wdts_d1", "plain"},
                          Case{"QZ_WDTS_D1_", "plain"}, Case{"qz_wdts_b3_", "plain"}}) {
        // Each prefix needs its own panel class, because a wrapper that finds no panel builds no
        // view and neither factory would run.
        ns.registerClass(c.prefix + "WhatDoTheySayMainMc", [] { return std::make_shared<rt::MovieClip>(); });
        std::vector<std::string> built;
        // The factory notes its name and returns no view, which is enough to see which one was
        // called. The one-entry list expected below also shows that it ran just once.
        auto record = [&built](const char* name) {
            return [&built, name](const GameAssets&, const std::shared_ptr<rt::MovieClip>&) {
                built.push_back(name);
                return std::shared_ptr<GameView>();
            };
        };
        auto dialogue = std::make_shared<QZChange_WathDoTheySayMain>(GameAssets(ns, c.prefix),
                                                                     record("plain"), record("d1"));
        host->addChild(dialogue);
        EXPECT_EQ(built, std::vector<std::string>{c.view}) << '"' << c.prefix << '"';
        EXPECT_EQ(dialogue->classPrefix(), c.prefix);
    }
}

// After the close the wrapper has no view, panel or close button and the mixer has no channels.
// That emptied state is what makes a further close harmless.
TEST_F(GameWrapper, CloseGameClearsRemovesThePanelStopsAllSoundAndCallsDobackOnce) {
    auto spelling = wrapper<QZChange_MagicBoxMain>();
    host->addChild(spelling);
    auto panel = spelling->gamePanel();
    // A sound the view did not start is stopped too.
    auto other = assets().sound("wrongEffectmp3")->play(0, 10);
    ASSERT_TRUE(other && other->playing());
    spelling->qzcloseGame();
    EXPECT_EQ(log, std::vector<std::string>{"clear"});
    EXPECT_FALSE(spelling->game());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_FALSE(spelling->getChildByName("closeBtn"));
    EXPECT_FALSE(other->playing());
    EXPECT_FALSE(sound->mixer().hasChannels());
    EXPECT_EQ(host->backs, 1);
    // The host here keeps the wrapper: a second close does nothing.
    spelling->qzcloseViewer();
    EXPECT_EQ(host->backs, 1);
    EXPECT_EQ(log.size(), 1u);
}

// A bare Sprite is no ContentHost, so there is nothing to call back. The cleanup still runs, and
// the wrapper remains a child of its parent because removal is the host's business.
TEST_F(GameWrapper, WithoutDobackOnTheParentTheWrapperStays) {
    auto plain = std::make_shared<rt::Sprite>();
    stage->addChild(plain);
    auto spelling = wrapper<QZChange_MagicBoxMain>();
    plain->addChild(spelling);
    auto panel = spelling->gamePanel();
    spelling->qzcloseViewer();
    EXPECT_EQ(log, std::vector<std::string>{"clear"});
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(spelling->parent(), plain.get());
}

// The close button is a child of the wrapper and not of the panel, so switching off the panel's
// input doesn't reach it. The log holds no "end title", which shows that the intro was cut short.
TEST_F(GameWrapper, TheCloseButtonWorksWhileInputIsOff) {
    auto flying = wrapper<QZChange_FlyingMain>(nullptr);
    host->addChild(flying);
    // The intro voice plays: input is off on the whole panel.
    ASSERT_FALSE(flying->gamePanel()->mouseChildren());
    click(*flying->getChildByName("closeBtn"));
    EXPECT_EQ(host->backs, 1);
    EXPECT_EQ(log, std::vector<std::string>{"clear"});
}

// One press asks for the close along two routes, and the host must still be called once. The test
// view's showPlayAgain() also switches input on, without which the press couldn't get through
// during the intro.
TEST_F(GameWrapper, ThePlayAgainCloseButtonLeavesOnce) {
    auto spelling = wrapper<QZChange_MagicBoxMain>();
    host->addChild(spelling);
    views[0]->showPlayAgain();
    auto playAgain = views[0]->playAgain()->panel();
    ASSERT_TRUE(playAgain);
    auto closeBtn = playAgain->getChildByName("closeBtn");
    ASSERT_TRUE(closeBtn);
    // The press reaches the panel's part and, bubbling, the view's own press handler on the game panel.
    click(*closeBtn);
    EXPECT_EQ(host->backs, 1);
    EXPECT_EQ(log, std::vector<std::string>{"clear"});
}

// The debug line carries the full asset name, prefix included. Closing must still work without a
// panel or view, or the player would be stuck on an empty wrapper; the log stays out of it, as
// there is no view to clear.
TEST_F(GameWrapper, AMissingPanelBuildsNoViewWithADebugLine) {
    auto lost = std::make_shared<QZChange_MagicBoxMain>(GameAssets(ns, "qz_none_"), testViews());
    host->addChild(lost);
    EXPECT_FALSE(lost->gamePanel());
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(debug.contains("qz_none_MagicGameMc"));
    lost->qzcloseViewer();
    EXPECT_EQ(host->backs, 1);
}

} // namespace
