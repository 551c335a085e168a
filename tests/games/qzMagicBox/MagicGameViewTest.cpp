// The spelling game on each module's own library, in its wrapper on a stage, on the virtual clock at
// the shelf's 30 frames a second. The draws are all 0, so every shuffle keeps its list in order and
// the words come from the end of the list: "cat", "apple", "teeth", "banana", "sun", "chicken" for
// "qz_mg_b8_", "blue whale" first for "qz_mg_d2_".
#include "games/qzMagicBox/view/MagicGameView.h"
#include "games/qzMagicBox/model/Spelling.h"
#include "games/qzMagicBox/model/WordLists.h"

#include "games/qzGameKit/GameWrappers.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/text/TextField.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using qzMagicBox::MagicGameView;

// The folder name is the package without the final underscore that the class prefix has.
std::string assetsOf(const std::string& package) {
    return std::string(KESTROVA_SOURCE_DIR) + "/games/qzMagicBox/assets/" + package;
}

// Fixture that plays the real game through its wrapper. A test calls open() first, then presses
// buttons through the stage and moves the virtual clock. It reads the outcome from the view, from
// the frames of the panel's clips and from played, the names of the sounds in the order they were
// started.
class SpellingGame : public ::testing::Test {
protected:
    SpellingGame() {
        // Game time is counted in frames, so this rate fixes the numbers in the tests: 3600 is 120
        // seconds and 150 is 5 seconds.
        clock.setFrameRate(30);
        sound = std::make_unique<rt::SoundSystem>(clock, std::make_unique<rt::NullSoundSink>());
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        rt::installStandardFactories(ns);
        stage->addChild(host);
    }
    // The wrapper leaves the host while sound still exists, and the scope goes before the sound
    // system it was built on.
    ~SpellingGame() override {
        host->removeChildren();
        views.clear();
        soundScope.reset();
        sound.reset();
    }

    // Loads the package and puts the wrapper on the host, which builds the view at once. A failed
    // assertion leaves only this function, so the helpers that reach through wrapper or views may
    // be used only after an open() that succeeded.
    void open(const std::string& package) {
        auto loaded = ns.loadFolder(assetsOf(package));
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        wrapper = std::make_shared<qzGameKit::QZChange_MagicBoxMain>(
            qzGameKit::GameAssets(ns, qzGameKit::classPrefixOf(package)),
            [this](const qzGameKit::GameAssets& assets, const std::shared_ptr<rt::MovieClip>& panel) {
                // The options replace what would make a run unpredictable: a tick list of the
                // fixture's own, draws of 0, and a recorder that is told each sound's name.
                qzMagicBox::ViewOptions options{&ticks, [] { return 0.0; },
                                                [this](const std::string& name) { played.push_back(name); }};
                views.push_back(std::make_shared<MagicGameView>(assets, panel, options));
                return views.back();
            });
        host->addChild(wrapper);
        ASSERT_EQ(views.size(), 1u);
    }

    MagicGameView& game() { return *views.back(); }
    const std::shared_ptr<rt::MovieClip>& panel() { return wrapper->gamePanel(); }
    // Null when the panel has no such part or the part is no MovieClip.
    std::shared_ptr<rt::MovieClip> part(const std::string& name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(physicstest::findDescendant(panel(), name));
    }
    // Tiles are counted from 1 to 20, so letter i of a word, counted from 0, stands on tile
    // startIndex() + i.
    std::shared_ptr<rt::MovieClip> tile(int k) {
        return part("questionMc")->getChild<rt::MovieClip>("w" + std::to_string(k));
    }
    // Letters are frames in alphabetical order: a is 1, c is 3, p is 16 and t is 20. A tile whose
    // letter isn't shown yet is at BLANK_FRAME.
    int letterOn(int k) { return tile(k)->getChild<rt::MovieClip>("wordMc")->currentFrame(); }
    int monkey() { return part("monkeyMc")->currentFrame(); }
    int mark(int k) {
        return part("scorePanel")->getChild<rt::MovieClip>("rMc" + std::to_string(k))->currentFrame();
    }
    std::string clockText() {
        return physicstest::findDescendant(panel(), "txt")->self<rt::TextField>()->text();
    }
    // A format without a colour reads as 0.
    std::uint32_t clockColour() {
        return physicstest::findDescendant(panel(), "txt")
            ->self<rt::TextField>()
            ->defaultTextFormat()
            .color.value_or(0);
    }
    // Counts starts since the fixture was made, so a word's voice that is heard on show and again
    // on completion counts 2.
    int count(const std::string& name) {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }

    // The search begins at the wrapper, so parts outside the panel are found too. The click goes
    // in through the stage, and so it is subject to the game's input switch like a player's press.
    void click(const std::string& name) {
        auto target = physicstest::findDescendant(wrapper, name);
        ASSERT_TRUE(target) << name;
        physicstest::clickCentre(input, *stage, *target);
    }
    // Runs the clock in 20 ms steps until done holds; false after limitMs.
    bool runUntil(const std::function<bool()>& done, double limitMs = 20000) {
        for (double t = 0; t < limitMs; t += 20) {
            if (done()) return true;
            clock.advance(20);
        }
        return done();
    }
    // Both halves are needed: no sound step may be running, and the panel must accept presses.
    bool ready() { return game().currentSoundId().empty() && panel()->mouseChildren(); }
    void waitReady() {
        ASSERT_TRUE(runUntil([this] { return ready(); }));
    }
    // Presses each letter of the word not yet shown, each after the last one's effect.
    void spell(const std::string& word) {
        waitReady();
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Blanks have no button. If the game has already moved on to another word, the
            // remaining letters must not be pressed, as they would count as wrong ones there.
            if (word[i] == ' ' || game().currentWord() != word) continue;
            // Skips the given letter and repeats. For "banana" b is given, a fills three tiles and
            // n two, so only two buttons are pressed.
            if (letterOn(game().startIndex() + static_cast<int>(i)) != qzMagicBox::BLANK_FRAME) continue;
            click(std::string("btn_") + word[i]);
            ASSERT_TRUE(runUntil([this] { return game().currentSoundId() != "rightVo"; }));
        }
        ASSERT_TRUE(runUntil([this] { return ready() || game().niceTryPanel(); }));
    }
    // None of these letters occurs in the words the tests use it on. Each press needs its own wait
    // because input is off during the wrong effect. It returns right after the fourth press, with
    // the reveal still to come.
    void revealByFourWrongLetters() {
        for (char c : std::string("zxqj")) {
            waitReady();
            click(std::string("btn_") + c);
        }
    }

    // Declaration order matters here: the scope and the stage are built on the clock, the input on
    // the stage, and ticks comes before the views that hold a pointer to it, so it is destroyed
    // after them.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    rt::NameSpace ns;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    std::shared_ptr<physicstest::TestHost> host = std::make_shared<physicstest::TestHost>();
    qzGameKit::EnterFrameManagement ticks;
    std::shared_ptr<qzGameKit::QZChange_MagicBoxMain> wrapper;
    std::vector<std::shared_ptr<MagicGameView>> views;
    std::vector<std::string> played;
};

// Follows one word from intro to completion and checks at each stage whether the clock runs. It
// stands during the intro, the word's voice, a right effect and the completion, and it runs while
// the player thinks and during a wrong effect.
TEST_F(SpellingGame, AThreeLetterWordStandsOnTilesFourToSixWithItsFirstLetterGiven) {
    open("qz_mg_b8");
    EXPECT_EQ(game().currentWord(), "cat");
    EXPECT_EQ(game().startIndex(), 4);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(tile(k)->currentFrame(), k >= 4 && k <= 6 ? 2 : 1) << k;
    EXPECT_EQ(letterOn(4), 3);
    EXPECT_EQ(letterOn(5), qzMagicBox::BLANK_FRAME);
    // The given letter counts as found, so the index starts at 1 and two letters are left to
    // press.
    EXPECT_EQ(game().wordIndex(), 1);
    EXPECT_EQ(monkey(), 4);
    EXPECT_EQ(played, std::vector<std::string>{"VOmp3"}); // the word's voice waits for the intro
    EXPECT_FALSE(panel()->mouseChildren());

    // The clock shows 02:00 and stands until the first word voice has ended.
    ASSERT_TRUE(runUntil([this] { return count("catmp3") == 1; }));
    EXPECT_EQ(game().time(), 3600);
    EXPECT_EQ(clockText(), "02:00");
    EXPECT_EQ(clockColour(), qzGameKit::CLOCK_WHITE);
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId().empty(); }));
    EXPECT_EQ(game().time(), 3600);
    EXPECT_EQ(clockText(), "02:00");

    // The given letter pressed again is wrong; the clock runs through the wrong effect.
    click("btn_c");
    EXPECT_EQ(game().currentSoundId(), "wrong");
    EXPECT_EQ(monkey(), 3);
    const int beforeWrong = game().time();
    waitReady();
    // More than five frames must have passed, so a clock that merely ticked once around the effect
    // wouldn't pass.
    EXPECT_LT(game().time(), beforeWrong - 5);

    // A right letter: the clock stands through its effect.
    click("btn_a");
    EXPECT_EQ(letterOn(5), 1);
    EXPECT_EQ(monkey(), 4);
    const int beforeRight = game().time();
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId() != "rightVo"; }));
    EXPECT_EQ(game().time(), beforeRight);

    // The last letter completes the word: the mark goes to frame 5, and the word's voice is
    // started a second time under the step "right". The clock keeps its value until the next word
    // is up.
    click("btn_t");
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId() == "right"; }));
    EXPECT_EQ(game().rightNum(), 1);
    EXPECT_EQ(mark(1), 5);
    EXPECT_EQ(count("catmp3"), 2);
    const int complete = game().time();
    ASSERT_TRUE(runUntil([this] { return game().currentWord() == "apple"; }));
    EXPECT_EQ(game().time(), complete);
}

// The five letters start at tile 3, which puts the two p's on tiles 4 and 5. One press moves the
// index from 1, the given a, to 3.
TEST_F(SpellingGame, ARepeatedLetterFillsBothItsTilesAtOnePress) {
    open("qz_mg_b8");
    spell("cat");
    ASSERT_EQ(game().currentWord(), "apple");
    EXPECT_EQ(game().startIndex(), 3);
    EXPECT_EQ(monkey(), 4);
    click("btn_p");
    EXPECT_EQ(letterOn(4), 16);
    EXPECT_EQ(letterOn(5), 16);
    EXPECT_EQ(game().wordIndex(), 3);
    EXPECT_EQ(game().currentSoundId(), "rightVo");
}

// The entry has ten characters, blank included, and takes tiles 1 to 10. The blank's tile is
// opened like the others but isn't waited for, or the word could never be completed.
TEST_F(SpellingGame, ATwoWordEntryKeepsItsBlankTileAndIsCompleteAfterItsNineLetters) {
    open("qz_mg_d2");
    ASSERT_EQ(game().currentWord(), "blue whale");
    EXPECT_EQ(game().startIndex(), 1);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(tile(k)->currentFrame(), k <= 10 ? 2 : 1) << k;
    // The voice's asset name is the entry without its blank. The debug check at the end shows that
    // no lookup was made under the name with the blank still in it.
    ASSERT_TRUE(runUntil([this] { return count("bluewhalemp3") == 1; }));
    spell("blue whale");
    EXPECT_EQ(game().rightNum(), 1);
    EXPECT_EQ(count("bluewhalemp3"), 2);
    EXPECT_FALSE(debug.contains("blue whale"));
}

// Each wrong letter moves the monkey on, from 4 to 3, 5, 7 and then 9, the last of its nine
// frames. The fourth one fills in the whole word and speaks it, but leaves the score and the mark
// alone.
TEST_F(SpellingGame, FourWrongLettersRevealTheWordWithoutAMarkAndTheNextWordFollowsTwoSecondsLater) {
    open("qz_mg_b8");
    std::vector<int> monkeyPath{monkey()};
    for (char c : std::string("zxqj")) {
        waitReady();
        click(std::string("btn_") + c);
        monkeyPath.push_back(monkey());
    }
    EXPECT_EQ(monkeyPath, (std::vector<int>{4, 3, 5, 7, 9}));
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId() == "right"; }));
    EXPECT_EQ(letterOn(4), 3);
    EXPECT_EQ(letterOn(5), 1);
    EXPECT_EQ(letterOn(6), 20);
    EXPECT_EQ(count("catmp3"), 2);
    EXPECT_EQ(game().rightNum(), 0);
    EXPECT_EQ(mark(1), 1);
    // The clock stands through the reveal voice and the 2000 ms.
    const int revealed = game().time();
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId().empty(); }));
    // The end of the voice is noticed up to 20 ms late, so after 1980 ms at most 2000 have passed
    // and the old word still stands. Another 40 ms takes it beyond the 2000 in any case.
    clock.advance(1980);
    EXPECT_EQ(game().currentWord(), "cat");
    clock.advance(40);
    EXPECT_EQ(game().currentWord(), "apple");
    EXPECT_EQ(game().time(), revealed);
    EXPECT_EQ(monkey(), 4);
}

// The level changes when the reward ends, but the new round starts only after a further pause, so
// for a while level() is already 2 with the old panel still up.
TEST_F(SpellingGame, FiveRightAtLevelOneGiveTheRewardForFiveThenLevelTwoWithoutAGivenLetter) {
    open("qz_mg_b8");
    for (const char* word : {"cat", "apple", "teeth", "banana", "sun"})
        spell(word);
    ASSERT_TRUE(game().niceTryPanel());
    EXPECT_EQ(played.back(), "banana5mp3");
    EXPECT_EQ(game().currentSoundId(), "ChongJi");
    ASSERT_TRUE(runUntil([this] { return game().level() == 2; }));
    // The same margin as for the next word, around 3000 ms: 2960 plus up to 20 of late notice is
    // too early, and 60 more is past it.
    clock.advance(2960);
    EXPECT_EQ(count("next_levelmp3"), 0);
    clock.advance(60);
    EXPECT_EQ(played.back(), "next_levelmp3");
    EXPECT_FALSE(game().niceTryPanel());
    EXPECT_EQ(mark(1), 1);
    EXPECT_EQ(clockText(), "02:00");
    EXPECT_EQ(game().currentWord(), "chicken");
    // Level two gives no letter, so the index starts at 0 and the first tile is blank too.
    EXPECT_EQ(game().wordIndex(), 0);
    EXPECT_EQ(letterOn(game().startIndex()), qzMagicBox::BLANK_FRAME);
    ASSERT_TRUE(runUntil([this] { return count("chickenmp3") == 1; }));
    waitReady();
    EXPECT_EQ(game().time(), 3600);
}

// A round is five words however they end: "cat" is spelled and the next four are revealed. The
// first wait in each reveal call also carries the clock through the end of the word before.
TEST_F(SpellingGame, OneRightEndsWithKeepTryingThenPlayAgainStartsLevelOneWithTheNextWords) {
    open("qz_mg_b8");
    spell("cat");
    for (int k = 0; k < 4; ++k)
        revealByFourWrongLetters();
    ASSERT_TRUE(runUntil([this] { return bool(game().niceTryPanel()); }));
    EXPECT_EQ(game().rightNum(), 1);
    EXPECT_EQ(played.back(), "keep_tryingmp3");
    ASSERT_TRUE(runUntil([this] { return game().currentSoundId().empty(); }));
    clock.advance(2960);
    EXPECT_FALSE(game().playAgainPanel());
    clock.advance(60);
    ASSERT_TRUE(game().playAgainPanel() && game().playAgainPanel()->shown());
    EXPECT_FALSE(game().niceTryPanel());
    // Playing again skips the intro, so "VOmp3" stays at one start and the word's voice comes at
    // once. The word list isn't restarted: the sixth word follows, with its first letter given, as
    // at level one.
    click("yesBtn");
    EXPECT_EQ(game().level(), 1);
    EXPECT_EQ(count("VOmp3"), 1);
    EXPECT_EQ(game().currentWord(), "chicken");
    EXPECT_EQ(letterOn(game().startIndex()), 3);
    EXPECT_EQ(played.back(), "chickenmp3");
    EXPECT_EQ(clockText(), "02:00");
    EXPECT_EQ(game().rightNum(), 0);
    EXPECT_EQ(mark(1), 1);
}

// The limit is raised to 130000 ms because the clock alone needs 120 seconds. At 151 frames there
// is still more than five seconds left and the text is white; 150 / 30 is exactly 5, which turns
// it red and starts the alarm.
TEST_F(SpellingGame, TheClockTurnsRedWithTheAlarmAtFiveSecondsAndATimeOutAfterAWrongEffectEndsTheRound) {
    open("qz_mg_b8");
    waitReady();
    click("btn_z");
    waitReady(); // the wrong step left nothing pending
    ASSERT_TRUE(runUntil([this] { return game().time() == 151; }, 130000));
    EXPECT_EQ(clockColour(), qzGameKit::CLOCK_WHITE);
    EXPECT_FALSE(game().alarmPlaying());
    ASSERT_TRUE(runUntil([this] { return game().time() <= 150; }));
    EXPECT_EQ(game().time(), 150);
    EXPECT_EQ(clockText(), "00:05");
    EXPECT_EQ(clockColour(), qzGameKit::CLOCK_RED);
    EXPECT_TRUE(game().alarmPlaying());
    ASSERT_TRUE(runUntil([this] { return game().time() <= 0; }));
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_FALSE(game().alarmPlaying());
    EXPECT_TRUE(game().niceTryPanel());
    EXPECT_EQ(played.back(), "keep_tryingmp3");
}

// Six frames are about 200 ms, less than the wrong effect lasts, so time runs out in the middle of
// it. The round end waits for the effect; the time stays at 0 meanwhile and doesn't go below it.
TEST_F(SpellingGame, ATimeOutDuringAWrongEffectEndsTheRoundWhenTheEffectEnds) {
    open("qz_mg_b8");
    waitReady();
    ASSERT_TRUE(runUntil([this] { return game().time() <= 6; }, 130000));
    click("btn_z");
    ASSERT_TRUE(runUntil([this] { return game().time() <= 0; }));
    EXPECT_EQ(game().currentSoundId(), "wrong");
    EXPECT_FALSE(game().niceTryPanel());
    clock.advance(100);
    EXPECT_EQ(game().time(), 0); // stopped at 00:00
    ASSERT_TRUE(runUntil([this] { return bool(game().niceTryPanel()); }, 2000));
    EXPECT_EQ(played.back(), "keep_tryingmp3");
}

// Clears at the busiest moment, with the alarm and a word's voice sounding together. The later
// second is 30 frames long, enough to show that the view no longer takes ticks.
TEST_F(SpellingGame, ClearStopsTheVoiceTheAlarmAndTheClock) {
    open("qz_mg_b8");
    waitReady();
    ASSERT_TRUE(runUntil([this] { return game().alarmPlaying(); }, 130000));
    click("soundBtn");
    EXPECT_EQ(played.back(), "catmp3");
    EXPECT_FALSE(
        physicstest::findDescendant(panel(), "soundBtn")->filters().empty()); // greyed while input is off
    game().clear();
    EXPECT_FALSE(game().alarmPlaying());
    clock.advance(20);
    EXPECT_FALSE(sound->mixer().hasChannels());
    const int stopped = game().time();
    clock.advance(1000);
    EXPECT_EQ(game().time(), stopped);
}

// The view is made directly, without a wrapper, on a panel that lacks the tiles and with a prefix
// that has no word list. It must report both and still get through its intro. The sound recorder
// is left empty, which the view has to accept.
TEST_F(SpellingGame, AnUnknownPrefixOnABarePanelPlaysOnWithAnEmptyWordAndDebugLines) {
    // The kit's test library: a "MagicGameMc" with the kit's parts only, under the prefix "qz_kit_".
    auto loaded = ns.loadFolder(std::string(KESTROVA_SOURCE_DIR) + "/tests/games/qzGameKit/fixture/assets");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    auto panel = qzGameKit::GameAssets(ns, "qz_kit_").clip("MagicGameMc");
    ASSERT_TRUE(panel);
    host->addChild(panel);
    MagicGameView bare(qzGameKit::GameAssets(ns, "qz_kit_"), panel, {&ticks, [] { return 0.0; }, {}});
    EXPECT_TRUE(debug.contains("questionMc"));
    EXPECT_TRUE(debug.contains("no word list"));
    EXPECT_EQ(bare.currentWord(), "");
    // The fixture's ready() goes through the wrapper, which doesn't exist here, so the same
    // condition is written out on the bare view and panel.
    ASSERT_TRUE(runUntil([&] { return bare.currentSoundId().empty() && panel->mouseChildren(); }));
    EXPECT_EQ(bare.time(), 3600);
    // The view ends with this test while its panel stays on the host, so it is cleared first.
    bare.clear();
}

// Checks the real libraries for what the game looks up by name, so a missing asset shows here and
// not in the middle of a round.
TEST(SpellingLibraries, EachModuleHoldsItsPartsAndAVoiceForEveryEntry) {
    for (const char* package : {"qz_mg_b8", "qz_mg_d2", "qz_mg_g9"}) {
        SCOPED_TRACE(package);
        // A new name space for each package, so that one package's assets can't cover for a gap in
        // another.
        rt::NameSpace names;
        rt::installStandardFactories(names);
        ASSERT_TRUE(names.loadFolder(assetsOf(package)).ok());
        const std::string prefix = qzGameKit::classPrefixOf(package);
        for (const auto& word : qzMagicBox::splitWordList(qzMagicBox::wordListText(prefix)))
            EXPECT_TRUE(names.kindOf(prefix + qzMagicBox::soundName(word)) == rt::AssetKind::Sound) << word;
        // The rewards start at "banana2mp3" because fewer than two right answers give the
        // keep-trying sound.
        for (const char* name :
             {"VOmp3", "next_levelmp3", "banana2mp3", "banana3mp3", "banana4mp3", "banana5mp3",
              "keep_tryingmp3", "rightEffectmp3", "wrongEffectmp3", "timesUpmp3"})
            EXPECT_TRUE(names.kindOf(prefix + name) == rt::AssetKind::Sound) << name;
        auto panel = std::dynamic_pointer_cast<rt::MovieClip>(names.create(prefix + "MagicGameMc"));
        ASSERT_TRUE(panel);
        auto question = panel->getChild<rt::MovieClip>("questionMc");
        ASSERT_TRUE(question);
        for (int k = 1; k <= 20; ++k) {
            auto tile = question->getChild<rt::MovieClip>("w" + std::to_string(k));
            ASSERT_TRUE(tile && tile->totalFrames() == 2) << k;
            // One frame for each of the 26 letters and one for the blank.
            EXPECT_EQ(tile->getChild<rt::MovieClip>("wordMc")->totalFrames(), 27);
        }
        for (char c = 'a'; c <= 'z'; ++c)
            EXPECT_TRUE(panel->getChildByName(std::string("btn_") + c)) << c;
        auto monkeyMc = panel->getChild<rt::MovieClip>("monkeyMc");
        ASSERT_TRUE(monkeyMc);
        EXPECT_EQ(monkeyMc->totalFrames(), 9);
        EXPECT_GE(monkeyMc->getChild<rt::MovieClip>("monkey")->totalFrames(), 36);
        EXPECT_FALSE(panel->getChildByName("soundBtnMc")->filters().empty());
    }
}

} // namespace
