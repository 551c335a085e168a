// The listen-again panel's record controls on a panel built here: opening state, a recording on one
// bubble, the 20 s limit, the stop button, the playback-end step and stopping everything on leaving.
#include "games/qzWhatDoTheySay/record/RecordControls.h"
#include "tests/games/qzWhatDoTheySay/RecordScene.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "tests/support/HostStub.h"

#include <array>
#include <string>

using qzWhatDoTheySay::RecordControls;
using namespace recordtest;

namespace {

// Drives the record controls through clicks on plain shapes, a simulated microphone and a virtual
// clock. Each shape is filled so that it has an area to hit, and named because the controls find
// their parts by name. The fixture places two bubbles with four such shapes on a panel, then
// creates the controls over them. Tests start a recording with pressRecord, feed samples with
// capture and advance time to reach the limit or the end of playback. Bubbles are indexed from 0
// in the fixture but from 1 in recorder().
std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setName(name);
    sprite->graphics().beginFill(0x3366cc);
    sprite->graphics().drawRect(0, 0, 40, 40);
    sprite->graphics().endFill();
    sprite->setX(x);
    sprite->setY(y);
    return sprite;
}

// Keeps direct references to one bubble's shapes, so tests can inspect them without searching the
// panel.
struct BubbleParts {
    std::shared_ptr<rt::Sprite> clowMc, playBtn, recodeBtn, stoprecodeBtn;
};

class RecordControlsTest : public RecordScene {
protected:
    // The panel has to be complete before the controls are made, since the constructor looks the
    // parts up and reports those it does not find.
    RecordControlsTest() {
        stage->addChild(panel);
        panel->addChild(hintMc);
        for (std::size_t b = 0; b < 2; ++b) {
            auto bubble = std::make_shared<rt::Sprite>();
            bubble->setName("questionMc" + std::to_string(b + 1));
            // Bubbles sit at y = 100 and 300 and their parts 100 apart in x. With 40 pixel squares
            // nothing overlaps, so a click in a part's centre reaches that part.
            bubble->setY(200.0 * static_cast<double>(b) + 100);
            panel->addChild(bubble);
            BubbleParts& p = parts[b];
            p.clowMc = box("clowMc", 0, 0);
            p.playBtn = box("playBtn", 100, 0);
            p.recodeBtn = box("recodeBtn", 200, 0);
            p.stoprecodeBtn = box("stoprecodeBtn", 300, 0);
            for (const auto& part : {p.clowMc, p.playBtn, p.recodeBtn, p.stoprecodeBtn})
                bubble->addChild(part);
        }
        controls = std::make_unique<RecordControls>(panel, speaking);
    }

    // Only steps after a recording show the record buttons; the tests show them to press them.
    void pressRecord(std::size_t b) {
        parts[b].recodeBtn->setVisible(true);
        rt::test::clickCentre(input, *stage, *parts[b].recodeBtn);
    }
    // Input and opacity must agree: a button that takes input but is dimmed counts as neither
    // enabled nor disabled, so both helpers reject half-applied states.
    static bool enabled(const rt::Sprite& button) { return button.mouseEnabled() && button.alpha() == 1; }
    static bool disabled(const rt::Sprite& button) {
        return !button.mouseEnabled() && button.alpha() == RecordControls::kDisabledAlpha;
    }
    // The state shared by both bubbles after a recording ends. Play buttons are left to the
    // callers, because they depend on whether that bubble has a recorder.
    void expectRecordButtonsBack() {
        EXPECT_FALSE(hintMc->visible());
        EXPECT_FALSE(controls->limitPending());
        for (const BubbleParts& p : parts) {
            EXPECT_TRUE(p.recodeBtn->visible() && enabled(*p.recodeBtn));
            EXPECT_TRUE(!p.stoprecodeBtn->visible() && disabled(*p.stoprecodeBtn));
            EXPECT_TRUE(p.clowMc->mouseEnabled());
        }
    }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(800, 600, clock);
    rt::StageInput input{stage};
    std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> hintMc = box("hintMc", 600, 0);
    std::shared_ptr<rt::MovieClip> speaking = clipWithFrames(4);
    std::array<BubbleParts, 2> parts;
    // Declared last, so the controls are destroyed before the panel, parts and stage they work on.
    std::unique_ptr<RecordControls> controls;
};

TEST_F(RecordControlsTest, OpensWithRecordAndStopButtonsHiddenAndNoMicrophone) {
    EXPECT_FALSE(hintMc->visible());
    for (const BubbleParts& p : parts) {
        EXPECT_FALSE(p.recodeBtn->visible());
        EXPECT_FALSE(p.stoprecodeBtn->visible());
        EXPECT_TRUE(disabled(*p.stoprecodeBtn));
        EXPECT_TRUE(p.playBtn->visible() && enabled(*p.playBtn)) << "play buttons stay as drawn";
    }
    // Pressing play with nothing recorded must not create a recorder or start the microphone, even
    // after 30 s, which is longer than the recording limit.
    for (const BubbleParts& p : parts)
        rt::test::clickCentre(input, *stage, *p.playBtn);
    clock.advance(30000);
    EXPECT_EQ(microphone->startCount(), 0);
    EXPECT_FALSE(controls->recorder(1) || controls->recorder(2));
}

TEST_F(RecordControlsTest, RecordingOnOneBubbleLeavesOnlyItsStopButton) {
    pressRecord(1);
    // Index 1 is the second bubble, hence recorder(2). The first bubble's recorder stays null
    // because it has not recorded.
    ASSERT_TRUE(controls->recorder(2));
    EXPECT_TRUE(controls->recorder(2)->isRecording());
    EXPECT_FALSE(controls->recorder(1));
    EXPECT_TRUE(hintMc->visible());
    EXPECT_TRUE(controls->limitPending());
    for (const BubbleParts& p : parts) {
        EXPECT_FALSE(p.clowMc->mouseEnabled());
        EXPECT_TRUE(disabled(*p.playBtn));
        EXPECT_TRUE(disabled(*p.recodeBtn) && !p.recodeBtn->visible());
        // Both stop buttons become visible, but just the recording bubble's one takes input, as
        // the two checks after the loop show.
        EXPECT_TRUE(p.stoprecodeBtn->visible());
    }
    EXPECT_TRUE(disabled(*parts[0].stoprecodeBtn));
    EXPECT_TRUE(enabled(*parts[1].stoprecodeBtn));
}

TEST_F(RecordControlsTest, TimeLimitStopsTheRecordingBubble) {
    // Both passes use the same controls, so the second also shows that a recording can start after
    // an earlier one ran into the limit.
    for (std::size_t b : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(b);
        pressRecord(b);
        const auto recorder = controls->recorder(static_cast<int>(b + 1));
        // Stops one millisecond short to show that the capture is still running, then the last
        // millisecond triggers the limit exactly.
        clock.advance(RecordControls::kLimitMs - 1);
        EXPECT_TRUE(recorder->isRecording());
        clock.advance(1);
        EXPECT_FALSE(recorder->isRecording());
        expectRecordButtonsBack();
        EXPECT_TRUE(enabled(*parts[b].playBtn)) << "the bubble with a recorder can be played";
    }
}

TEST_F(RecordControlsTest, TimeLimitPressesTheFirstBubblesStopWhenItTakesInput) {
    pressRecord(1);
    RecordControls::setButtonEnabled(*parts[0].stoprecodeBtn, true);
    clock.advance(RecordControls::kLimitMs);
    expectRecordButtonsBack();
    EXPECT_TRUE(controls->recorder(2)->isRecording()) << "the first bubble's stop has no recorder to stop";
}

TEST_F(RecordControlsTest, StopButtonEndsTheCaptureAndCancelsTheLimit) {
    pressRecord(0);
    // A single sample is enough to notice later whether the buffer was changed.
    capture({0.1f});
    rt::test::clickCentre(input, *stage, *parts[0].stoprecodeBtn);
    EXPECT_FALSE(controls->recorder(1)->isRecording());
    EXPECT_FALSE(microphone->started());
    expectRecordButtonsBack();
    EXPECT_TRUE(enabled(*parts[0].playBtn));
    EXPECT_TRUE(disabled(*parts[1].playBtn)) << "a bubble without a recorder keeps its play button off";
    // Lets the whole limit pass after the stop; the recorded sample must still be there.
    clock.advance(RecordControls::kLimitMs);
    EXPECT_EQ(controls->recorder(1)->buffer().size(), 1u);
}

TEST_F(RecordControlsTest, PlaybackEndRestoresTheButtonsAndTheSpeakingClip) {
    pressRecord(0);
    // 4410 samples last 0.1 s at 44.1 kHz, so the 500 ms advance below runs well past the end of
    // playback.
    capture(ramp(4410));
    // Puts the clip on a frame other than 1 and sets it playing, so the reset to a stopped frame 1
    // can be seen.
    speaking->gotoAndPlay(3);
    controls->recorder(1)->PlayRecordSound();
    clock.advance(500);
    EXPECT_FALSE(controls->recorder(1)->isPlaying());
    EXPECT_EQ(speaking->currentFrame(), 1);
    EXPECT_FALSE(speaking->isPlaying());
    // Spelled out instead of calling expectRecordButtonsBack, which would also demand a hidden
    // hint and no pending limit.
    for (const BubbleParts& p : parts) {
        EXPECT_TRUE(p.recodeBtn->visible() && enabled(*p.recodeBtn));
        EXPECT_TRUE(!p.stoprecodeBtn->visible() && disabled(*p.stoprecodeBtn));
        EXPECT_TRUE(p.clowMc->mouseEnabled());
    }
    EXPECT_TRUE(enabled(*parts[0].playBtn));
}

TEST_F(RecordControlsTest, StopAllEndsCaptureAndPlaybackOfBothBubblesAndTheLimit) {
    pressRecord(0);
    // One second of sound, and the clock does not move before stopAll, so the first bubble is
    // still playing while the second records.
    capture(ramp(44100));
    rt::test::clickCentre(input, *stage, *parts[0].stoprecodeBtn);
    controls->recorder(1)->PlayRecordSound();
    pressRecord(1);
    ASSERT_TRUE(controls->recorder(1)->isPlaying());
    ASSERT_TRUE(controls->recorder(2)->isRecording());
    controls->stopAll();
    EXPECT_FALSE(controls->recorder(1)->isPlaying());
    EXPECT_FALSE(controls->recorder(2)->isRecording());
    EXPECT_FALSE(microphone->started());
    EXPECT_FALSE(controls->limitPending());
    // A limit that was still pending would fire here and hide the stop button, so its staying
    // visible proves the cancellation.
    clock.advance(RecordControls::kLimitMs);
    EXPECT_TRUE(parts[1].stoprecodeBtn->visible()) << "no limit step ran after stopAll";
}

TEST_F(RecordControlsTest, MissingPartsAreReportedAndLeftOut) {
    // A panel without children and a null speaking clip: construction and stopAll must both get
    // through, and recorder(1) stays null.
    auto bare = std::make_shared<rt::Sprite>();
    RecordControls lonely(bare, nullptr);
    EXPECT_TRUE(debug.contains("no hintMc"));
    EXPECT_TRUE(debug.contains("no questionMc1"));
    lonely.stopAll();
    EXPECT_FALSE(lonely.recorder(1));
}

} // namespace
