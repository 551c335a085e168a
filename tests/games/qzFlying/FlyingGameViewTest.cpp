// The flying game on its library: start, steering and catches, the clock, the round end, level 2
// and play again, on the virtual clock with scripted draws.
#include "FlyingScene.h"

#include "runtime/text/TextField.h"

namespace {

using flyingtest::FlyingScene;
using qzFlying::FlyingGameView;

// Adds helpers that play through pointer input and ticks. An ASSERT inside a helper returns from
// that helper and not from the test, so a test carries on after a failed catchRight.
class FlyingGame : public FlyingScene {
protected:
    // The oldest item in play that shows a right word of the category, moved low, so the bird
    // flies into it alone; then the catch runs to its end.
    void catchRight() {
        auto& game = view();
        const auto& right = game.categories()[static_cast<std::size_t>(game.categoryIndex())].right;
        // Taken before the catch so the wait below is relative and the helper can run several
        // times in a round.
        const int before = game.rightNum();
        // A right word still ahead of the bird.
        auto ahead = [&]() -> const FlyingGameView::Item* {
            // Compared in stage coordinates, because the answer layer that carries the items moves
            // during play.
            const double birdX = game.bird()->localToGlobal({0, 0}).x;
            // The list runs from oldest to newest, so the first match is the oldest. The margin of
            // 120 leaves out items already at the bird or just in front of it.
            for (const auto& item : game.items())
                if (std::find(right.begin(), right.end(), item.word) != right.end() &&
                    item.clip->localToGlobal({0, 0}).x > birdX + 120)
                    return &item;
            return nullptr;
        };
        ASSERT_TRUE(runUntil([&] { return ahead() != nullptr; }));
        // No time passes between the successful wait and this line, so ahead() finds the same item
        // again and is not null.
        ahead()->clip->setY(420);
        // 420 lies within the bird's range of 60 to 467.25, so the clamp leaves the target as it
        // is.
        dragBirdTo(420);
        ASSERT_TRUE(runUntil([&] { return game.rightNum() == before + 1; }));
        // The fifth right catch ends the round and brings the nice-try panel, while an earlier one
        // goes back to play. The tick list is asked too, because isPlay stays true during a wrong
        // catch and alone does not prove that the catch is over.
        ASSERT_TRUE(runUntil([&] { return game.niceTry() || (game.isPlay() && ticks.enbled()); }));
        dragBirdTo(269);
    }
    // Puts an item in play onto the bird, so the next tick catches it.
    void putOnBird(const FlyingGameView::Item& item) {
        // The bird's origin goes through stage coordinates into those of the answer layer, in
        // which the item clips are placed.
        const auto bird = view().bird()->localToGlobal({0, 0});
        const auto at = view().answerLayer()->globalToLocal(bird);
        item.clip->setX(at.x);
        item.clip->setY(at.y);
    }
    std::string clockText() { return find("txt")->text(); }
    // Null when the named descendant is not a text field.
    std::shared_ptr<rt::TextField> find(const std::string& name) {
        return std::dynamic_pointer_cast<rt::TextField>(physicstest::findDescendant(panel(), name));
    }
};

TEST_F(FlyingGame, FirstItemsStandAtTheirSlotsUntilTheQuestionVoiceEnds) {
    auto& game = start();
    ASSERT_EQ(game.categories().size(), 3u);
    ASSERT_EQ(game.items().size(), 3u);
    // Slots are 400 apart from 300 on: 300, 700 and 1100.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(game.items()[k].clip->x(), 300 + 400.0 * k);
    EXPECT_EQ(heard, std::vector<std::string>{"VOmp3"});
    EXPECT_EQ(clockText(), "02:00");
    ASSERT_TRUE(runUntil([&] { return game.currentSoundId() == "question"; }));
    EXPECT_EQ(heard.back(), "question1mp3");
    // During the question voice the layer stands still and the clock keeps its full 120 seconds;
    // both start with play.
    EXPECT_DOUBLE_EQ(game.answerLayer()->x(), 0);
    EXPECT_EQ(game.time(), 120);
    waitForPlay();
    // Half a second is 12 frames at 24 a second, so passing -80 takes more than 6.6 a frame.
    clock.advance(500);
    EXPECT_LT(game.answerLayer()->x(), -80);
    EXPECT_EQ(game.items().size(), 3u);
}

TEST_F(FlyingGame, TheThirdCategoryOpensWithItsOwnIntroVoice) {
    draws = {0.9}; // the order 2, 1, 0
    auto& game = start();
    EXPECT_EQ(game.categoryOrder(), (std::vector<int>{2, 1, 0}));
    // Index 2 under this prefix has an intro voice of its own. Question voices are numbered from
    // 1, so the same index later gives question3mp3.
    EXPECT_EQ(heard, std::vector<std::string>{"VO1mp3"});
    ASSERT_TRUE(runUntil([&] { return game.currentSoundId() == "question"; }));
    EXPECT_EQ(heard.back(), "question3mp3");
}

TEST_F(FlyingGame, SteeringIsClampedAndACatchEndsWhenSoundAndAnimationHaveEnded) {
    auto& game = start();
    waitForPlay();
    dragBirdTo(-50);
    // 50 ms is little more than one frame, and the bird already stands exactly on the clamped
    // target: it does not ease towards it.
    clock.advance(50);
    EXPECT_DOUBLE_EQ(game.bird()->y(), 60);
    dragBirdTo(590);
    clock.advance(50);
    EXPECT_DOUBLE_EQ(game.bird()->y(), 467.25);

    catchRight();
    EXPECT_EQ(game.rightNum(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(physicstest::findDescendant(panel(), "rMc1"))
                  ->currentFrame(),
              3);
    ASSERT_GE(heard.size(), 2u);
    // The effect is logged first and the word's voice last, so both are read from the end. The
    // rfind at position 0 tests for the prefix "sound", whichever right word was caught.
    EXPECT_EQ(heard[heard.size() - 2], "rightEffectmp3");
    EXPECT_EQ(heard.back().rfind("sound", 0), 0u);
    EXPECT_EQ(game.bird()->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(game.targetHeight(), 269); // dragged back after the catch
}

TEST_F(FlyingGame, OfTwoItemsTouchedInOneTickTheOlderIsCaughtAndTheClockRunsDuringTheWrongEffect) {
    auto& game = start();
    waitForPlay();
    // Copies, because the catch takes the older entry out of items() and its clip is still checked
    // at the end.
    const auto older = game.items()[0];
    const auto newer = game.items()[1];
    putOnBird(older);
    putOnBird(newer);
    // Called directly, so both overlaps are judged in one tick. With zero draws the pass opens 7,
    // 1: the newer item holds a right word, and choosing it would not give the wrong effect.
    game.draw();
    EXPECT_EQ(game.currentSoundId(), "wrong"); // word 7 is a wrong word of the first category
    ASSERT_EQ(game.items().size(), 2u);
    EXPECT_EQ(game.items()[0].clip, newer.clip);
    newer.clip->setY(-1000); // out of the bird's way once play goes on
    EXPECT_EQ(game.bird()->currentFrame(), 3);
    EXPECT_TRUE(game.isPlay());
    const int time = game.time();
    // The effect is still running here, yet the clock loses its second; the wait below is for the
    // ticks to come back.
    clock.advance(1000);
    EXPECT_EQ(game.time(), time - 1);
    ASSERT_TRUE(runUntil([&] { return game.bird()->currentFrame() == 1 && ticks.enbled(); }));
    EXPECT_EQ(game.rightNum(), 0);
    clock.advance(600);
    EXPECT_FALSE(older.clip->visible());
}

TEST_F(FlyingGame, AtFiveSecondsTheClockTurnsRedWithTheAlarmAndAtZeroTheNiceTryPanelShowsOnce) {
    auto& game = start();
    waitForPlay();
    // The round lasts 120 seconds of virtual time, beyond runUntil's default limit of 20.
    ASSERT_TRUE(runUntil([&] { return game.time() == 5; }, 130000));
    EXPECT_EQ(clockText(), "00:05");
    EXPECT_EQ(find("txt")->defaultTextFormat().color, 0xFF0000u);
    EXPECT_TRUE(game.sounds().alarmPlaying());
    ASSERT_TRUE(runUntil([&] { return game.niceTry() != nullptr; }, 6000));
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_FALSE(game.sounds().alarmPlaying());
    EXPECT_EQ(heard.back(), "keep_tryingmp3");
    // Counted over the whole log, so a round end that ran twice would show up even though the last
    // entry looks right.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "keep_tryingmp3"), 1);

    ASSERT_TRUE(runUntil([&] { return game.playAgain() && game.playAgain()->shown(); }));
    EXPECT_EQ(game.niceTry(), nullptr);
    EXPECT_TRUE(game.items().empty());
    // Emptied so the check after the click is exact: playing again goes straight to the question
    // voice, without the intro.
    heard.clear();
    physicstest::clickCentre(input, *stage,
                             *physicstest::findDescendant(game.playAgain()->panel(), "yesBtn"));
    EXPECT_EQ(game.level(), 1);
    EXPECT_EQ(game.categoryIndex(), 0);
    EXPECT_EQ(heard, std::vector<std::string>{"question1mp3"});
    EXPECT_EQ(clockText(), "02:00");
    waitForPlay();
}

TEST_F(FlyingGame, ARoundEndDuringACatchLeavesTicksAndInputOffUnderThePanels) {
    auto& game = start();
    waitForPlay();
    // Stops with one second left, so a single call of the timer handler ends the round at a chosen
    // moment.
    ASSERT_TRUE(runUntil([&] { return game.time() == 1; }, 130000));
    const auto& wrong = game.categories()[0].wrong;
    const auto item = std::find_if(game.items().begin(), game.items().end(), [&](const auto& i) {
        return std::find(wrong.begin(), wrong.end(), i.word) != wrong.end();
    });
    ASSERT_NE(item, game.items().end());
    // The iterator must not be used after the draw below, which removes the caught item from the
    // list.
    putOnBird(*item);
    game.draw(); // a wrong catch; its effect plays
    ASSERT_EQ(game.currentSoundId(), "wrong");
    game.onTimerHandler(); // the clock reaches 0 during the catch
    ASSERT_NE(game.niceTry(), nullptr);
    EXPECT_EQ(game.currentSoundId(), "keeptry");
    // The wrong catch's animation ends here. After an ordinary catch that end brings play back;
    // under the nice-try panel it must leave ticks and input off.
    ASSERT_TRUE(runUntil([&] { return game.bird()->currentFrame() == 1; }, 3000));
    EXPECT_FALSE(ticks.enbled());
    EXPECT_FALSE(panel()->mouseEnabled());
    EXPECT_FALSE(game.isPlay());
    ASSERT_TRUE(runUntil([&] { return game.playAgain() && game.playAgain()->shown(); }));
    EXPECT_FALSE(ticks.enbled());
}

TEST_F(FlyingGame, FiveRightLeadToLevelTwoWhereBubblesRiseAndFiveMoreToPlayAgain) {
    auto& game = start();
    waitForPlay();
    for (int k = 0; k < 5; ++k)
        catchRight();
    ASSERT_NE(game.niceTry(), nullptr);
    EXPECT_EQ(heard.back(), "bones5mp3");
    ASSERT_TRUE(runUntil([&] { return game.currentSoundId().empty(); }));
    const double rewardEnd = clock.now();
    ASSERT_TRUE(runUntil([&] { return heardSound("next_levelmp3"); }));
    // runUntil looks once a frame, about 42 ms, so the measured pause can differ from 3000 by up
    // to one frame; 50 covers that.
    EXPECT_NEAR(clock.now() - rewardEnd, 3000, 50);
    EXPECT_EQ(game.level(), 2);
    EXPECT_EQ(clockText(), "01:30");
    ASSERT_TRUE(runUntil([&] { return game.currentSoundId() == "question"; }));
    EXPECT_EQ(heard.back(), "question2mp3");
    waitForPlay();
    auto map = panel()->getChildByName("MapMc");
    const double x = map->x();
    // One direct draw gives one step: 4.5 at level 2 against 3 at level 1.
    game.draw();
    EXPECT_DOUBLE_EQ(map->x(), x - 4.5);

    // With m = 3 the fifth wrong place of the pass is a bubble: catch it.
    ASSERT_TRUE(runUntil([&] {
        for (const auto& item : game.items())
            if (item.word == qzFlying::BUBBLE) return true;
        return false;
    }));
    for (const auto& item : game.items())
        if (item.word == qzFlying::BUBBLE) {
            // Holds the clip itself, because the draw below removes the item that the loop
            // variable refers to. For the same reason the loop has to break afterwards instead of
            // moving on through the changed list.
            const auto bubble = item.clip;
            putOnBird(item);
            game.draw();
            EXPECT_EQ(game.currentSoundId(), "wrong");
            // Two waits are needed: the rising list is also empty before the bubble starts, so
            // waiting for empty alone would succeed at once.
            ASSERT_TRUE(runUntil([&] { return !game.rising().empty(); }));
            ASSERT_TRUE(runUntil([&] { return game.rising().empty(); }));
            EXPECT_LT(bubble->y(), -300);
            EXPECT_EQ(bubble->parent(), nullptr);
            break;
        }
    // Zero shows two things: the five catches of level 1 were not carried over, and a bubble does
    // not count as right.
    EXPECT_EQ(game.rightNum(), 0);

    for (int k = 0; k < 5; ++k)
        catchRight();
    ASSERT_NE(game.niceTry(), nullptr);
    ASSERT_TRUE(runUntil([&] { return game.currentSoundId().empty(); }));
    const double end = clock.now();
    ASSERT_TRUE(runUntil([&] { return game.playAgain() && game.playAgain()->shown(); }));
    EXPECT_NEAR(clock.now() - end, 3000, 50);
    heard.clear();
    physicstest::clickCentre(input, *stage,
                             *physicstest::findDescendant(game.playAgain()->panel(), "yesBtn"));
    EXPECT_EQ(game.level(), 1);
    EXPECT_EQ(game.categoryIndex(), 0);
    EXPECT_EQ(heard, std::vector<std::string>{"question1mp3"});
}

TEST_F(FlyingGame, TheFirstTileJumpsPastItsThresholdScaledByTheStageWidth) {
    struct Case {
        double stageWidth, scale, panelThreshold;
    };
    // The stage threshold is -1678.1 times width / 800. At 1600 it doubles; at 1024 it is
    // -2147.968, which the wrapper's scale of 1.28 turns back into -1678.1 in panel units.
    for (const Case c : {Case{800, 1, -1678.1}, Case{1600, 1, -3356.2}, Case{1024, 1.28, -1678.1}}) {
        auto on = std::make_shared<rt::Stage>(c.stageWidth, 600, clock);
        auto& game = start(on, c.scale);
        auto map = std::dynamic_pointer_cast<rt::MovieClip>(panel()->getChildByName("MapMc"));
        auto first = map->getChildByName("mapMc1");
        map->setX(c.panelThreshold + 3.05); // the draw moves it 3 left
        game.draw();
        EXPECT_DOUBLE_EQ(first->x(), 0) << c.stageWidth;
        // After the step of 3 the map is 0.05 past the threshold and the tile jumps; the draw
        // before ended 0.05 short of it.
        map->setX(c.panelThreshold + 2.95);
        game.draw();
        EXPECT_DOUBLE_EQ(first->x(), 2900) << c.stageWidth;
        // Takes the wrapper off this case's own stage; the fixture's destructor empties just the
        // shared one.
        on->removeChildren();
    }
}

TEST_F(FlyingGame, TwoItemsOfOneRightWordBothCount) {
    // With draws of 0 the first pass ends with word 6. Draw 92 (counted) is the first of the second
    // pass's shuffle: 0.9 puts 6 first again, behind one wrong word, while the first 6 still flies.
    draws.assign(91, 0.0);
    draws.push_back(0.9);
    auto& game = start();
    waitForPlay();
    // Returns copies, oldest first, so the result stays usable while catches change the game's
    // list.
    auto sixes = [&] {
        std::vector<FlyingGameView::Item> found;
        for (const auto& item : game.items())
            if (item.word == 6) found.push_back(item);
        return found;
    };
    ASSERT_TRUE(runUntil([&] { return sixes().size() == 2; }, 60000));
    // Both items carry the same word, so the count reaches 2 only if a word caught before counts
    // again.
    for (int caught = 1; caught <= 2; ++caught) {
        sixes().front().clip->setY(420);
        dragBirdTo(420);
        ASSERT_TRUE(runUntil([&] { return game.rightNum() == caught; }));
        ASSERT_TRUE(runUntil([&] { return game.isPlay() && ticks.enbled(); }));
    }
}

TEST_F(FlyingGame, ClearStopsEverythingAndALaterAnimationEndDoesNothing) {
    auto& game = start();
    waitForPlay();
    putOnBird(game.items()[0]);
    game.draw();
    // Closes the game in the middle of a wrong catch, with its effect and animation still to end.
    wrapper->qzcloseViewer();
    EXPECT_EQ(ticks.size(), 0u);
    // Long enough for the catch to have finished; a handler still alive could start another sound,
    // and the last entry would change.
    clock.advance(3000);
    EXPECT_TRUE(heard.back() == "wrongEffectmp3");
}

} // namespace
