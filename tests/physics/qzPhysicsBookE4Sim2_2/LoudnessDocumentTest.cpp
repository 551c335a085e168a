// The equal-loudness document built from each edition's art, with its tones mixed on the virtual
// clock and recorded: the values and volumes of the ranges, who responds before and after check,
// the hold that leads to the bin, the plot test, plot, clear and reset, also in the middle of a press.
#include "physics/qzPhysicsBookE4Sim2_2/model/Loudness.h"
#include "physics/qzPhysicsBookE4Sim2_2/view/AbleButton.h"
#include "physics/qzPhysicsBookE4Sim2_2/view/DragPoint.h"
#include "physics/qzPhysicsBookE4Sim2_2/view/Main.h"
#include "physics/qzPhysicsBookE4Sim2_2/view/ValueBox.h"
#include "physics/qzPhysicsUI/ClassManager.h"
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
#include <cmath>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace qzPhysicsBookE4Sim2_2;

namespace {

using namespace physicstest;

// Runs the document on a virtual clock with a recording sound sink, so a test decides when time
// passes and can read back every mixed sample. SetUp registers the classes, loads the edition's
// folder, puts the document on the host and calls its init(). From there a test acts through the
// pointer helpers, which feed the stage input, and reads the outcome from points, boxes, tones and
// buttons found by name. Time stands still between pointer events unless a helper or a test
// advances the clock, and holds, loops and recordings depend on that.
class LoudnessDocument : public ::testing::TestWithParam<Edition> {
protected:
    LoudnessDocument() {
        auto null = std::make_unique<rt::NullSoundSink>();
        // The sink moves into the sound system on the next line, so this plain pointer is kept for
        // recording and is valid as long as the sound system lives.
        sink = null.get();
        sound = std::make_unique<rt::SoundSystem>(clock, std::move(null));
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        rt::installStandardFactories(names);
        // The class manager is handed the address of a member of this fixture, which is why the
        // destructor has to take it back.
        qzPhysicsUI::ClassManager::setSharedNameSpace(&names);
        stage->addChild(host);
    }
    // The document is let go while the clock, sound system and name space still exist; the shared
    // pointer is cleared because names dies with the fixture.
    ~LoudnessDocument() override {
        doc.reset();
        host->removeChildren();
        qzPhysicsUI::ClassManager::setSharedNameSpace(nullptr);
    }

    // Loading happens here rather than in the constructor because ASSERT macros need a function
    // returning void; a fatal failure here also keeps the test body from running.
    void SetUp() override {
        const Edition edition = GetParam();
        // Main is built by a factory because its constructor takes the edition; the other three
        // classes are registered by type alone.
        names.registerClass(className(edition, "Main"),
                            [edition] { return std::make_shared<Main>(edition); });
        names.registerClass<DragPoint>(className(edition, "DragPoint"));
        names.registerClass<ValueBox>(className(edition, "ValueBox"));
        names.registerClass<AbleButton>(className(edition, "AbleButton"));
        ASSERT_TRUE(
            names.loadFolder(fs::path(LOUDNESS_ASSETS_DIR) / (edition == Edition::Chinese ? "zh" : "en")));
        doc = names.create<Main>(className(edition, "Main"));
        ASSERT_TRUE(doc);
        host->addChild(doc);
        doc->init();
    }

    // A child that is not a T comes back as null, and most callers dereference the result at once,
    // so T must fit the art.
    template <class T = rt::DisplayObject> std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(doc->getChildByName(name));
    }
    std::shared_ptr<DragPoint> point(int n) const { return part<DragPoint>("dragPoint" + std::to_string(n)); }
    std::shared_ptr<ValueBox> box(int n) const { return part<ValueBox>("valueBox" + std::to_string(n)); }
    // Reads the text in the box whether or not the box is visible.
    std::string shown(int n) const {
        return std::dynamic_pointer_cast<rt::TextField>(box(n)->getChildByName("txt"))->text();
    }
    std::shared_ptr<AbleButton> plotButton() const { return part<AbleButton>("plotButton"); }
    std::shared_ptr<rt::MovieClip> bin() const { return part<rt::MovieClip>("removeSmybol"); }
    // Points and boxes count from 1 but the document's tones from 0, so tone(8) reads index 7.
    // Passing 0 would wrap to a huge index.
    const qzPhysicsUI::SoundControl& tone(int n) const { return *doc->tone(static_cast<unsigned>(n - 1)); }

    // The position is remembered so that release() lets go where the pointer last was and tests
    // can move relative to it.
    void moveTo(double x, double y) {
        px = x;
        py = y;
        input.move(x, y);
    }
    // Presses the point at its position, so that it keeps no offset to the pointer.
    void press(int n) {
        // The point's own coordinates serve as stage coordinates, which holds while neither the
        // host nor the document is shifted or scaled.
        moveTo(point(n)->x(), point(n)->y());
        input.press(px, py);
    }
    void release() { input.release(px, py); }
    // No time passes between press and release, so a tap can't grow into a hold, yet it counts as
    // a press for the plot test.
    void tap(int n) {
        press(n);
        release();
    }
    void click(const std::string& name) {
        clickCentre(input, *stage, *part(name));
        clock.advance(10);
    }
    // Measured in the document's coordinates and passed on as a pointer position, on the same
    // footing as in press().
    rt::Point binCentre() const {
        const rt::Rectangle r = bin()->getBounds(doc.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Holds point n still for the hold time and drops it on the bin.
    void removeByHold(int n) {
        press(n);
        // The hold has to run out before the pointer moves, since a move that shifts the point
        // would start the count again.
        clock.advance(HOLD_MS);
        moveTo(binCentre().x, binCentre().y);
        release();
    }
    // The loudest sample of the mix over the next ms milliseconds.
    double peakOver(double ms) {
        // Samples left from an earlier recording would raise the peak. With nothing recorded the
        // result is 0, so silence alone does not prove that a tone is playing; tests check
        // isPlaying() as well.
        sink->clearRecording();
        sink->setRecording(true);
        clock.advance(ms);
        sink->setRecording(false);
        double peak = 0;
        for (float v : sink->recorded())
            peak = std::max(peak, static_cast<double>(std::fabs(v)));
        return peak;
    }
    // Compares the controls and points with the table entry for the screen. Whether plot is
    // enabled is not part of it, because that depends on the points pressed so far, so tests check
    // it separately.
    void expectLook(Screen screen) const {
        const ScreenLook look = lookOf(screen);
        EXPECT_EQ(part<AbleButton>("checkButton")->able(), look.checkAble);
        EXPECT_EQ(plotButton()->visible(), look.plotShown);
        EXPECT_EQ(part("clearButton")->visible(), look.clearShown);
        EXPECT_EQ(part<rt::MovieClip>("instruction")->currentFrame(), look.instructionFrame);
        for (int n = 1; n <= 16; ++n) {
            // The reference follows its own drag rule and takes the pointer on every screen
            // checked here, which lets it sound even when it can't be moved.
            if (n == 8) {
                EXPECT_EQ(point(n)->isActive(), look.referenceDraggable);
                EXPECT_TRUE(point(n)->mouseEnabled());
                continue;
            }
            // A removed point is hidden, and its other states are of no interest until a reset
            // brings it back.
            if (!point(n)->visible()) continue;
            EXPECT_EQ(point(n)->isActive(), look.commonDraggable) << n;
            // Frame 2 goes with being draggable, not with being pressable: on the plotted screen a
            // point still answers a press but stays on frame 1.
            EXPECT_EQ(point(n)->currentFrame(), look.commonDraggable ? 2 : 1) << n;
            EXPECT_EQ(point(n)->mouseEnabled(), look.commonPressable) << n;
        }
    }

    // Members are destroyed in reverse order, so the clock stands first to outlive the sound
    // system and the stage that are built on it.
    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NullSoundSink* sink{nullptr};
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<Main> doc;
    double px{0}, py{0};
};

TEST_P(LoudnessDocument, StartsWithOnlyTheReferenceBoxShownAndPlotDisabled) {
    expectLook(Screen::Start);
    EXPECT_FALSE(plotButton()->able());
    EXPECT_FALSE(bin()->visible());
    EXPECT_EQ(shown(8), "20");
    for (int n = 1; n <= 16; ++n) {
        if (n == 8) continue;
        EXPECT_FALSE(box(n)->visible()) << n;
        EXPECT_TRUE(box(n)->isEmpty()) << n;
        EXPECT_GE(point(n)->y(), DRAG_MIN_Y);
        EXPECT_LE(point(n)->y(), DRAG_MAX_Y);
    }
    // Absent parts and sounds are reported as debug lines rather than failures, so the captured
    // text is searched for them.
    for (const auto& line : debug.lines()) {
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("no sound"), std::string::npos) << line;
    }
}

TEST_P(LoudnessDocument, TheReferenceGivesThirtyAtTheTopTenAtTheBottomAndTwentyBetween) {
    press(8);
    const double x = point(8)->x();
    // The pointer goes far above the reference's band and the point stops at its edge, 534: (652.5
    // - 534) / 3.95 = 30.
    moveTo(x, 100);
    EXPECT_EQ(point(8)->y(), RED_MIN_Y);
    EXPECT_EQ(point(8)->x(), x);
    EXPECT_EQ(shown(8), "30");
    moveTo(x + 40, 700);
    EXPECT_EQ(point(8)->y(), RED_MAX_Y);
    EXPECT_EQ(point(8)->x(), x);
    EXPECT_EQ(shown(8), "10");
    // (652.5 - 573.5) / 3.95 = 20, and the volume is the value divided by 100, hence 0.2.
    moveTo(x, 573.5);
    EXPECT_EQ(shown(8), "20");
    EXPECT_DOUBLE_EQ(tone(8).volume(), 0.2);
    EXPECT_TRUE(tone(8).isPlaying());
    release();
    EXPECT_FALSE(tone(8).isPlaying());
}

TEST_P(LoudnessDocument, BeforeCheckACommonPointNeitherMovesNorPlays) {
    const double y = point(3)->y();
    press(3);
    moveTo(px, 300);
    // Longer than the hold time, so a count started by the press would have shown the bin by now.
    clock.advance(HOLD_MS + 500);
    release();
    EXPECT_EQ(point(3)->y(), y);
    EXPECT_FALSE(tone(3).soundChannel());
    EXPECT_FALSE(box(3)->visible());
    EXPECT_FALSE(bin()->visible());
}

TEST_P(LoudnessDocument, ACommonPointsRangeEndsGiveFullAndSilentTonesAndTheVolumeFollowsTheValue) {
    click("checkButton");
    expectLook(Screen::Matching);
    press(2);
    moveTo(px, 100);
    EXPECT_EQ(point(2)->y(), DRAG_MIN_Y);
    EXPECT_EQ(shown(2), "100");
    // The peak at value 100 is the yardstick for the half-way check below; the lower bound of 0.3
    // makes sure that there is a real tone to compare with.
    const double full = peakOver(100);
    EXPECT_GT(full, 0.3);
    // (652.5 - 455) / 3.95 = 50, so the mix should peak at half of the full level.
    moveTo(px + 30, 455);
    EXPECT_EQ(shown(2), "50");
    EXPECT_NEAR(peakOver(100) / full, 0.5, 0.02);
    // Half a unit above the bottom, 1.975 / 3.95 = 0.5, which rounds up to 1.
    moveTo(px, 650.525);
    EXPECT_EQ(shown(2), "1");
    moveTo(px, 760);
    EXPECT_EQ(point(2)->y(), DRAG_MAX_Y);
    EXPECT_EQ(shown(2), "0");
    // Without this check the silent recording below would also pass if the tone had stopped.
    EXPECT_TRUE(tone(2).isPlaying());
    EXPECT_EQ(peakOver(100), 0) << "value 0 plays silently";
    release();
    EXPECT_FALSE(tone(2).isPlaying());
    EXPECT_EQ(peakOver(100), 0);
}

// Across the ends of its one-second loop the reference tone keeps its level and never jumps: the
// sine holds a whole number of cycles and has no fades.
TEST_P(LoudnessDocument, AToneLoopsWithoutAGapOrAJump) {
    press(8);
    moveTo(px, RED_MIN_Y);
    sink->clearRecording();
    sink->setRecording(true);
    // Two and a half seconds cross the loop's end twice, after the first and the second second.
    clock.advance(2500);
    const std::vector<float> mix = sink->recorded();
    release();
    // Two seconds of 44100 frames with two interleaved channels make 176400 samples; anything
    // shorter might miss the second loop end.
    ASSERT_GT(mix.size(), 2u * 44100 * 2);
    // Left channel; the steepest step of a 1000 Hz sine at this level, with room for rounding.
    double peak = 0, step = 0;
    for (std::size_t i = 0; i < mix.size(); i += 2)
        peak = std::max(peak, static_cast<double>(std::fabs(mix[i])));
    for (std::size_t i = 2; i < mix.size(); i += 2)
        step = std::max(step, static_cast<double>(std::fabs(mix[i] - mix[i - 2])));
    // A sine of height peak changes by at most 2 * pi * 1000 / 44100, about 0.142, of that height
    // from one sample to the next. A break in phase at the loop's end could exceed it.
    EXPECT_LT(step, 2 * M_PI * 1000 / 44100 * peak * 1.05);
    int quiet = 0, longestQuiet = 0;
    for (std::size_t i = 0; i < mix.size(); i += 2) {
        // The sine moves about 0.142 radians a sample but stays under one hundredth of its peak
        // for only about 0.02 radians, so a sounding tone gives no long quiet run.
        quiet = std::fabs(mix[i]) < peak * 0.01 ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LE(longestQuiet, 2) << "no silence between the loops";
}

TEST_P(LoudnessDocument, AfterCheckTheReferencePlaysItsLevelAndNeverMovesOrEntersTheRemoveMode) {
    press(8);
    // The level is set to 10 before check, because afterwards the reference can't be dragged; that
    // gives the volume of 0.1 expected below.
    moveTo(px, RED_MAX_Y);
    release();
    click("checkButton");
    const rt::Point at{point(8)->x(), point(8)->y()};
    press(8);
    EXPECT_TRUE(tone(8).isPlaying());
    EXPECT_DOUBLE_EQ(tone(8).volume(), 0.1);
    moveTo(px + 100, py - 200);
    // Twice the hold time shows that the reference doesn't start the count at all, not merely that
    // it starts late.
    clock.advance(HOLD_MS * 2);
    EXPECT_EQ(point(8)->x(), at.x);
    EXPECT_EQ(point(8)->y(), at.y);
    EXPECT_FALSE(bin()->visible());
    EXPECT_TRUE(doc->dragSoundMode());
    release();
    EXPECT_FALSE(tone(8).isPlaying());
    EXPECT_EQ(shown(8), "10");
}

TEST_P(LoudnessDocument, APointHeldStillShowsTheBinAndDroppedOnItVanishesWithItsBox) {
    click("checkButton");
    press(5);
    // One millisecond short of the hold and then exactly on it, to pin the moment at which the bin
    // appears.
    clock.advance(HOLD_MS - 1);
    EXPECT_FALSE(bin()->visible());
    clock.advance(1);
    EXPECT_TRUE(bin()->visible());
    EXPECT_FALSE(doc->dragSoundMode());
    EXPECT_TRUE(tone(5).isPlaying()) << "the tone plays on until the next move";
    // Merely being over the bin silences the tone, turns the bin to frame 2 and hides the box; the
    // point itself goes at the release.
    moveTo(binCentre().x, binCentre().y);
    EXPECT_FALSE(tone(5).isPlaying());
    EXPECT_EQ(bin()->currentFrame(), 2);
    EXPECT_FALSE(box(5)->visible());
    release();
    EXPECT_FALSE(point(5)->visible());
    EXPECT_FALSE(box(5)->visible());
    EXPECT_FALSE(bin()->visible());
    EXPECT_EQ(bin()->currentFrame(), 1);
    EXPECT_TRUE(doc->dragSoundMode());
}

TEST_P(LoudnessDocument, APointDroppedOffTheBinReturnsWithItsValue) {
    click("checkButton");
    press(5);
    // Thirty units of 3.95 below the top, where the value is 100 - 30 = 70.
    moveTo(px, DRAG_MIN_Y + 30 * 3.95);
    // Taken before the remove mode starts, because a point dropped elsewhere goes back to this
    // place and not to where it was let go.
    const rt::Point held{point(5)->x(), point(5)->y()};
    clock.advance(HOLD_MS);
    // The pointer crosses the bin first, so leaving it has to undo the frame and the hidden box.
    moveTo(binCentre().x, binCentre().y);
    moveTo(500, 400);
    EXPECT_EQ(bin()->currentFrame(), 1);
    EXPECT_TRUE(box(5)->visible());
    release();
    EXPECT_TRUE(point(5)->visible());
    EXPECT_EQ(point(5)->x(), held.x);
    EXPECT_EQ(point(5)->y(), held.y);
    EXPECT_EQ(shown(5), "70");
    EXPECT_FALSE(bin()->visible());
}

// Only a point held still enters the remove mode: every move that changes its position starts the
// count again; a move that leaves it in place (beyond its band) does not.
TEST_P(LoudnessDocument, AReleaseBeforeTheHoldEndsAndEveryMoveRestartTheCount) {
    click("checkButton");
    press(4);
    // The release comes 100 ms early, and the full hold time that follows passes with no point
    // pressed.
    clock.advance(HOLD_MS - 100);
    release();
    clock.advance(HOLD_MS);
    EXPECT_FALSE(bin()->visible());

    press(4);
    clock.advance(1500);
    moveTo(px, py - 10);
    clock.advance(1500);
    EXPECT_FALSE(bin()->visible()) << "3000 ms after the press, 1500 ms after the move";
    moveTo(px + 40, py); // along the row: the point stays in its column
    // Together with the 1500 ms since the upward move this makes 2000 ms, enough for the hold, so
    // the sideways move did not restart the count.
    clock.advance(500);
    EXPECT_TRUE(bin()->visible());
    release();
}

TEST_P(LoudnessDocument, PlotIsEnabledAtThePressOfTheLastNeverPressedCommonPoint) {
    click("checkButton");
    for (int n = 1; n <= 15; ++n)
        if (n != 8) tap(n);
    // Neither the reference nor a second press of a point already counted may stand in for point
    // 16.
    tap(8);
    tap(1);
    EXPECT_FALSE(plotButton()->able());
    // Point 15 was pressed before, so removing it leaves point 16 as the one still blocking plot.
    removeByHold(15);
    EXPECT_FALSE(plotButton()->able());
    press(16);
    EXPECT_TRUE(plotButton()->able());
    release();
}

TEST_P(LoudnessDocument, PlotDrawsThroughTheShownPointsAndClearKeepsRemovedPointsHidden) {
    click("checkButton");
    for (int n = 1; n <= 16; ++n)
        if (n != 3 && n != 8) tap(n);
    // Point 3 was skipped by the taps; pressing it for the removal, and its hidden box afterwards,
    // must leave nothing that blocks plot.
    removeByHold(3);
    ASSERT_TRUE(plotButton()->able());
    click("plotButton");
    expectLook(Screen::Plotted);
    auto line = part<rt::Sprite>("lineContainer");
    const rt::Rectangle drawn = line->graphics().bounds(true);
    // The stroke's bounds reach half the line's width past the end points.
    EXPECT_NEAR(drawn.x + 1, point(1)->x(), 1e-9);
    EXPECT_NEAR(drawn.right() - 1, point(16)->x(), 1e-9);
    EXPECT_FALSE(line->graphics().empty());

    // A plotted point plays and shows its value but does not move.
    const double y = point(6)->y();
    press(6);
    EXPECT_TRUE(tone(6).isPlaying());
    moveTo(px, 300);
    clock.advance(HOLD_MS);
    EXPECT_EQ(point(6)->y(), y);
    EXPECT_FALSE(bin()->visible());
    release();

    click("clearButton");
    expectLook(Screen::Matching);
    EXPECT_TRUE(line->graphics().empty());
    EXPECT_FALSE(point(3)->visible());
    EXPECT_TRUE(plotButton()->able());
    // No end point has moved since the first plot, so the new line must reach equally far right.
    click("plotButton");
    EXPECT_NEAR(line->graphics().bounds(true).right(), drawn.right(), 1e-9);
}

TEST_P(LoudnessDocument, WithEveryCommonPointRemovedPlotDrawsNoLineAndStillShowsClear) {
    click("checkButton");
    for (int n = 1; n <= 16; ++n)
        if (n != 8) removeByHold(n);
    // With no shown box left there is none that could be empty, so the plot test passes.
    EXPECT_TRUE(plotButton()->able());
    click("plotButton");
    auto line = part<rt::Sprite>("lineContainer");
    EXPECT_EQ(line->graphics().bounds(true).width, 0);
    EXPECT_EQ(line->graphics().bounds(true).height, 0);
    EXPECT_TRUE(part("clearButton")->visible());
}

TEST_P(LoudnessDocument, ResetBringsEveryPointBackAndLeavesPlotDisabled) {
    const double start = point(2)->y();
    click("checkButton");
    for (int n = 1; n <= 16; ++n)
        if (n != 8) tap(n);
    // The removal carries the point away from its start, so the reset has to restore its height as
    // well as its visibility.
    removeByHold(2);
    ASSERT_TRUE(plotButton()->able());
    click("resetButton");
    expectLook(Screen::Start);
    EXPECT_FALSE(plotButton()->able());
    EXPECT_TRUE(point(2)->visible());
    EXPECT_EQ(point(2)->y(), start);
    EXPECT_FALSE(box(4)->visible());
    EXPECT_TRUE(box(4)->isEmpty());
}

// The host's init() can come in the middle of a press: the press ends there, with its tone, its
// drag and its stage listeners.
TEST_P(LoudnessDocument, AResetDuringAPressEndsIt) {
    click("checkButton");
    press(6);
    ASSERT_TRUE(tone(6).isPlaying());
    doc->init();
    EXPECT_FALSE(tone(6).isPlaying());
    EXPECT_FALSE(doc->pressedPoint());
    // Read after init(), so this is the starting height; the second half of the test compares with
    // it too.
    const double y = point(6)->y();
    moveTo(px, 300);
    clock.advance(HOLD_MS * 2);
    release();
    EXPECT_EQ(point(6)->y(), y);
    EXPECT_FALSE(bin()->visible());
    EXPECT_EQ(peakOver(100), 0);
    expectLook(Screen::Start);

    // Reset in remove mode ends it too: sound mode is back and the point is at its start.
    click("checkButton");
    press(6);
    clock.advance(HOLD_MS);
    // The point hangs over the bin when init() comes, so the release after it must not remove the
    // point.
    moveTo(binCentre().x, binCentre().y);
    doc->init();
    release();
    EXPECT_TRUE(doc->dragSoundMode());
    EXPECT_TRUE(point(6)->visible());
    EXPECT_EQ(point(6)->y(), y);
}

TEST_P(LoudnessDocument, CloseGoesBackInTheStartState) {
    click("checkButton");
    click("closeAppButton");
    // The host counts the requests to go back; the document must already be in its start state by
    // then.
    EXPECT_EQ(host->backs, 1);
    expectLook(Screen::Start);
}

INSTANTIATE_TEST_SUITE_P(Editions, LoudnessDocument, ::testing::Values(Edition::English, Edition::Chinese),
                         [](const auto& edition) {
                             // The test framework accepts only letters, digits and underscores in
                             // these suffixes, so the editions are spelled out.
                             return edition.param == Edition::Chinese ? std::string("Chinese")
                                                                      : std::string("English");
                         });

} // namespace
