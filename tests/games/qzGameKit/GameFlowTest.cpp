// The common game flow's pieces on the kit's test library: the sound step player, the round-end and
// play-again panels, the clock display, the marks, the clip walk, delays and the frame-tick list on a
// container's frame ticks.
#include "GameKitScene.h"

#include "games/qzGameKit/EnterFrameManagement.h"
#include "games/qzGameKit/GameWrappers.h"
#include "games/qzGameKit/PelvoFunction.h"
#include "games/qzGameKit/RoundEnd.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/text/TextField.h"

namespace {

using gamekittest::GameKitScene;
using gamekittest::KeepingHost;
using namespace qzGameKit;

class GameFlow : public GameKitScene {
protected:
    // Must stay above player: members are initialised in the order of declaration, and player's
    // initialiser already uses the panel.
    std::shared_ptr<rt::MovieClip> panel = assets().clip("MagicGameMc");
    std::vector<std::string> steps;
    SoundSteps player{assets(), panel, [this](const std::string& step) { steps.push_back(step); }};

    GameFlow() { stage->addChild(panel); }
    // Needs a movie clip; another kind of object would cast to null.
    static int frameOf(const std::shared_ptr<rt::DisplayObject>& clip) {
        return std::dynamic_pointer_cast<rt::MovieClip>(clip)->currentFrame();
    }
};

TEST_F(GameFlow, AnEndRunsTheStepOfTheMomentWhicheverSoundEnded) {
    player.play("question", "rightEffectmp3"); // about 0.4 s
    EXPECT_FALSE(panel->mouseEnabled());
    EXPECT_FALSE(panel->mouseChildren());
    // The step name is replaced while the first sound still plays. When that sound ends at about
    // 0.4 s it reports "title", and the voice's own end at about 1.5 s reports "title" again;
    // "question" is never reported.
    player.play("title", "VOmp3"); // about 1.5 s; the effect plays on
    // 700 ms falls between the two ends, so one report is due here.
    clock.advance(700);
    EXPECT_EQ(steps, std::vector<std::string>{"title"});
    clock.advance(3000);
    EXPECT_EQ(steps, (std::vector<std::string>{"title", "title"}));
}

TEST_F(GameFlow, AMissingSoundEndsOnALaterTurn) {
    player.play("question", "nosuchmp3");
    // The step must not run inside play itself, so a caller can finish its own work first, just as
    // with a sound that exists.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(debug.contains("qz_kit_nosuchmp3"));
    // No time has to pass: advancing by 0 runs the turn that is waiting.
    clock.advance(0);
    EXPECT_EQ(steps, std::vector<std::string>{"question"});
}

TEST_F(GameFlow, AClearedPlayerStopsItsChannelsAndReportsNothing) {
    player.play("title", "VOmp3");
    player.play("gone", "nosuchmp3");
    player.playAlarm();
    clock.advance(3000);
    EXPECT_TRUE(player.alarmPlaying()); // 999 loops of a 1 s tick
    // Both ends, the missing sound's and the voice's, report the step set last. The alarm's loops
    // outlast the 3 seconds and report nothing.
    ASSERT_EQ(steps, (std::vector<std::string>{"gone", "gone"}));
    player.play("question", "VOmp3");
    player.clear();
    EXPECT_FALSE(player.alarmPlaying());
    // Gives the mixer a short turn to let go of the stopped channels before it is asked.
    clock.advance(20);
    EXPECT_FALSE(sound->mixer().hasChannels());
    // Clearing is final: neither the voice it cut off nor this later play adds a step, so the
    // count stays at two.
    player.play("after", "rightEffectmp3");
    clock.advance(3000);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(GameFlow, StopAlarmLeavesTheVoicesPlaying) {
    player.playAlarm();
    player.play("title", "VOmp3");
    player.stopAlarm();
    EXPECT_FALSE(player.alarmPlaying());
    clock.advance(3000);
    EXPECT_EQ(steps, std::vector<std::string>{"title"});
}

TEST_F(GameFlow, TheNiceTryPanelShowsTheRoundsMarksAndBound) {
    auto nice = showNiceTry(assets(), *panel, 3, 2);
    ASSERT_TRUE(nice);
    // The last child is drawn on top, so the panel covers the rest of the game.
    EXPECT_EQ(panel->getChildIndex(nice.get()), panel->numChildren() - 1);
    const std::vector<int> frames{2, 2, 2, 1, 1};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(frameOf(nice->getChildByName("rMc" + std::to_string(k))), frames[k - 1]) << k;
    EXPECT_EQ(frameOf(nice->getChildByName("boundMc")), 3);
    // A movie clip left running would move on in half a second; the marks must hold the frame they
    // were given.
    clock.advance(500); // the marks stand
    EXPECT_EQ(frameOf(nice->getChildByName("rMc4")), 1);
    // With nothing right no mark leaves frame 1, and the bound clip stands there too.
    auto none = showNiceTry(assets(), *panel, 0, 3);
    EXPECT_EQ(frameOf(none->getChildByName("boundMc")), 1);
    EXPECT_EQ(frameOf(none->getChildByName("rMc1")), 1);
}

TEST_F(GameFlow, MarksBeyondFiveChangeNothing) {
    auto score = panel->getChild<rt::MovieClip>("scorePanel");
    resetMarks(score.get());
    showMark(score.get(), 5, 5);
    // The score panel has five marks. A sixth leaves them alone and writes a debug line, and a
    // null panel is accepted.
    showMark(score.get(), 6, 5);
    showMark(nullptr, 1, 5);
    EXPECT_EQ(frameOf(score->getChildByName("rMc5")), 5);
    EXPECT_TRUE(debug.contains("no mark rMc6"));
}

TEST_F(GameFlow, PlayAgainActsByThePartPressed) {
    auto host = std::make_shared<KeepingHost>();
    stage->addChild(host);
    auto spelling = std::make_shared<QZChange_MagicBoxMain>(assets(), testViews());
    host->addChild(spelling);
    auto gamePanel = spelling->gamePanel();
    // The play-again panel sits inside the game panel, so its buttons get no clicks while input
    // there is off.
    switchInput(*gamePanel, true); // the test view's intro voice switched it off
    int yes = 0;
    auto again = std::make_unique<PlayAgainPanel>(assets(), gamePanel, [&] { ++yes; });
    ASSERT_TRUE(again->shown());
    click(*find(again->panel(), "yesBtn"));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(again->shown());

    // A fresh panel for the second answer, since the first was closed by its yes button.
    again = std::make_unique<PlayAgainPanel>(assets(), gamePanel, [&] { ++yes; });
    // The card around the buttons is no part that acts.
    input.move(400, 240);
    input.press(400, 240);
    input.release(400, 240);
    EXPECT_TRUE(again->shown());
    // The no button leaves the game through the host, which counts one return, and does not run
    // the yes callback.
    click(*find(again->panel(), "noBtn"));
    EXPECT_FALSE(again->shown());
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(host->backs, 1);
}

TEST_F(GameFlow, TheClockIsWhiteWhenSetUpAndRedFromFiveSeconds) {
    ClockDisplay display(panel.get());
    ASSERT_TRUE(display.field());
    display.setUp(120);
    EXPECT_EQ(display.field()->text(), "02:00");
    EXPECT_EQ(display.field()->getTextFormat().color, CLOCK_WHITE);
    // Six and five bracket the change of colour: the clock turns red at exactly 5, not below it.
    display.show(6);
    EXPECT_EQ(display.field()->text(), "00:06");
    EXPECT_EQ(display.field()->getTextFormat().color, CLOCK_WHITE);
    display.show(5);
    EXPECT_EQ(display.field()->text(), "00:05");
    EXPECT_EQ(display.field()->getTextFormat().color, CLOCK_RED);
    // Without a panel there is no field to write to; show reports that in the debug log and
    // returns.
    ClockDisplay without(nullptr);
    without.show(3);
    EXPECT_TRUE(debug.contains("no timerBar.txt"));
}

TEST_F(GameFlow, TheClipWalkVisitsAClipBeforeItsChildrenAndSkipsOtherKinds) {
    auto root = std::make_shared<rt::MovieClip>();
    // Hands the object back, so naming it and adding it fit in one expression.
    auto named = [](std::shared_ptr<rt::DisplayObject> o, const char* name) {
        o->setName(name);
        return o;
    };
    auto a = std::make_shared<rt::MovieClip>();
    a->addChild(named(std::make_shared<rt::MovieClip>(), "a1"));
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->addChild(named(std::make_shared<rt::MovieClip>(), "inside a sprite"));
    root->addChild(named(a, "a"));
    root->addChild(named(sprite, "s"));
    root->addChild(named(std::make_shared<rt::MovieClip>(), "b"));
    std::vector<std::string> seen;
    PelvoFunction::walkClips(*root, [&](rt::MovieClip& clip) { seen.push_back(clip.name()); });
    // The root itself is not visited. The clip inside the sprite is missed although it is a movie
    // clip, because the walk does not go down into other kinds of object.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a1", "b"}));
}

TEST_F(GameFlow, CancelledDelaysNeverRun) {
    GameDelays delays;
    std::vector<int> ran;
    delays.after(100, [&] { ran.push_back(1); });
    delays.after(300, [&] { ran.push_back(2); });
    // 150 ms lies between the two delays: the first has run and one is left to cancel. The later
    // 1000 ms pass the second one's time without running it.
    clock.advance(150);
    EXPECT_EQ(delays.pending(), 1u);
    delays.cancelAll();
    clock.advance(1000);
    EXPECT_EQ(ran, std::vector<int>{1});
}

class FrameTicks : public GameKitScene {
protected:
    EnterFrameManagement ticks;
    std::string log;
    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    TickFunction letter(char c) {
        return makeTickFunction([this, c] { log.push_back(c); });
    }
    // 20 frames a second make a frame 50 ms, so one call of frame() is one tick.
    FrameTicks() { stage->setFrameRate(20); }
    void frame() { clock.advance(50); }
};

TEST_F(FrameTicks, TheContainersTicksRunTheListUntilTheLastRemoval) {
    // Kept in a variable because removal is asked for with the same function later.
    auto a = letter('a');
    // The function is stored all the same: once b brings the subscription, a runs before it and
    // the log reads "ab".
    ticks.addEnterFrameEvent(a); // no container: nothing runs
    EXPECT_FALSE(ticks.enbled());
    ticks.play();
    EXPECT_FALSE(ticks.enbled());
    ticks.init(container);
    EXPECT_FALSE(ticks.enbled()); // there was no subscription to move
    auto b = letter('b');
    ticks.addEnterFrameEvent(b);
    EXPECT_TRUE(ticks.enbled());
    // The container is never put on the stage; the ticks reach it regardless.
    frame();
    EXPECT_EQ(log, "ab");
    ticks.removeEnterFrameEvent(a);
    ticks.removeEnterFrameEvent(b);
    EXPECT_FALSE(ticks.enbled());
    EXPECT_FALSE(container->hasEventListener(rt::Event::ENTER_FRAME));
    frame();
    EXPECT_EQ(log, "ab");
}

TEST_F(FrameTicks, PauseThenPlayKeepsTheFunctionsAndTheirOrder) {
    ticks.init(container);
    // The functions are temporaries here, so the list has to keep them itself.
    for (char c : std::string("xyz"))
        ticks.addEnterFrameEvent(letter(c));
    ticks.pause();
    EXPECT_FALSE(ticks.enbled());
    frame();
    EXPECT_EQ(log, "");
    ticks.play();
    // A second play must not subscribe again, or the frame would log "xyzxyz".
    ticks.play();
    frame();
    EXPECT_EQ(log, "xyz");
}

TEST_F(FrameTicks, InitMovesTheSubscriptionSoTheListRunsOnceATick) {
    ticks.init(container);
    ticks.addEnterFrameEvent(letter('a'));
    auto other = std::make_shared<rt::Sprite>();
    // Had the old subscription stayed, both containers would run the list and a single frame would
    // log "aa".
    ticks.init(other);
    EXPECT_FALSE(container->hasEventListener(rt::Event::ENTER_FRAME));
    EXPECT_TRUE(other->hasEventListener(rt::Event::ENTER_FRAME));
    EXPECT_TRUE(ticks.enbled());
    frame();
    EXPECT_EQ(log, "a");
    ticks.init(container); // back again: still once
    frame();
    EXPECT_EQ(log, "aa");
}

} // namespace
