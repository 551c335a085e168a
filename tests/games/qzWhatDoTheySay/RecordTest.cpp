// The recorder on a fake microphone and the null sink: capture, its guards, playback and its end.
#include "games/qzWhatDoTheySay/record/Record.h"
#include "tests/games/qzWhatDoTheySay/RecordScene.h"

#include "runtime/sound/Microphone.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

using qzWhatDoTheySay::Record;
using namespace recordtest;

namespace {

// Drives a Record through capture, stopping and playback on virtual time, and compares both the
// buffer and the mixed output with the pushed samples times this gain factor. capture() advances
// the clock by one microphone poll after pushing, so a buffer check can follow it directly.
// Playback is checked at the null sink, which keeps the mix as interleaved left and right values.
// With the gain of 90 that the first test expects, the factor is 90 / 50 = 1.8.
constexpr float kGainFactor = static_cast<float>(Record::kGain / 50.0);

class RecordTest : public RecordScene {};

TEST_F(RecordTest, StartSetsUpTheMicrophoneAndKeepsSamplesInOrder) {
    Record record;
    record.startMicRecording();
    ASSERT_TRUE(record.isRecording());
    auto mic = rt::Microphone::getMicrophone();
    EXPECT_EQ(mic->silenceLevel(), 0);
    EXPECT_EQ(mic->silenceTimeout(), 5000);
    EXPECT_EQ(mic->rate(), 44);
    EXPECT_EQ(microphone->sampleRate(), 44100);
    EXPECT_TRUE(mic->useEchoSuppression());
    EXPECT_EQ(mic->gain(), 90);

    // Two deliveries, of two samples and then one, must append rather than replace, so the buffer
    // ends at 2 + 1 = 3 in push order.
    capture({0.1f, 0.2f});
    capture({-0.3f});
    ASSERT_EQ(record.buffer().size(), 3u);
    EXPECT_EQ(record.buffer().at(0), 0.1f * kGainFactor);
    EXPECT_EQ(record.buffer().at(1), 0.2f * kGainFactor);
    EXPECT_EQ(record.buffer().at(2), -0.3f * kGainFactor);

    record.stopMicRecording();
    EXPECT_FALSE(record.isRecording());
    EXPECT_FALSE(microphone->started()) << "the microphone is released";
    // A poll's worth of time passes with new samples waiting, so a listener left attached by the
    // stop would show up as a fourth sample.
    capture({0.4f});
    EXPECT_EQ(record.buffer().size(), 3u);
}

TEST_F(RecordTest, SecondStartWhileCapturingAndStopWithoutMicrophoneChangeNothing) {
    Record record;
    record.startMicRecording();
    capture({0.1f, 0.2f});
    // Starting twice must neither reopen the source nor empty the buffer. That differs from a
    // start after playback, which does empty it.
    record.startMicRecording();
    EXPECT_TRUE(record.isRecording());
    EXPECT_EQ(record.buffer().size(), 2u) << "the capture goes on";
    EXPECT_EQ(microphone->startCount(), 1);

    record.stopMicRecording();
    record.stopMicRecording();
    EXPECT_FALSE(record.isRecording());
    EXPECT_EQ(record.buffer().size(), 2u) << "the capture is kept";
}

TEST_F(RecordTest, WithoutMicrophoneStartLeavesTheRecorderReady) {
    sound->setMicrophoneSource(nullptr);
    Record record;
    record.startMicRecording();
    EXPECT_FALSE(record.isRecording());
    EXPECT_TRUE(debug.contains("no microphone"));
    record.stopMicRecording();
    EXPECT_FALSE(record.isRecording());

    sound->setMicrophoneSource(microphone);
    record.startMicRecording();
    EXPECT_TRUE(record.isRecording()) << "a later start still works";
    capture({0.5f});
    EXPECT_EQ(record.buffer().size(), 1u);
}

TEST_F(RecordTest, PlaybackPlaysEverySampleOnBothSidesThenStopsTheSpeakingClipAndEnds) {
    // The length 0 covers an empty capture: playback must still stop the clip and report its end
    // exactly once.
    for (std::size_t n : {std::size_t{20000}, std::size_t{16384}, std::size_t{0}}) {
        SCOPED_TRACE(n);
        auto roleMc = clipWithFrames(3);
        // Frame 3 is away from the first frame, so the callback can tell that the clip was really
        // sent back to frame 1.
        roleMc->gotoAndPlay(3);
        int ends = 0;
        Record record(roleMc, [&] {
            ++ends;
            EXPECT_EQ(roleMc->currentFrame(), 1) << "the clip stops before playOver runs";
        });
        record.startMicRecording();
        const auto samples = ramp(n);
        capture(samples);
        ASSERT_EQ(record.buffer().size(), n);

        // An unrelated sound and a volume of 0.25 are set up for playback to undo. Were the volume
        // kept, the samples in the mix would come out at a quarter of the expected values.
        auto other = rt::Sound::generated()->play();
        sound->mixer().setVolume(0.25);
        sink->clearRecording();
        sink->setRecording(true);
        // Called while the capture still runs: no stop comes first, so playback itself has to end
        // the recording.
        record.PlayRecordSound();
        EXPECT_FALSE(record.isRecording());
        EXPECT_FALSE(other->playing()) << "all sound stops";
        EXPECT_EQ(sound->mixer().volume(), 1);

        // At 44100 samples a second the longest case, 20000 samples, lasts about 454 ms, so one
        // second takes in its end.
        clock.advance(1000);
        sink->setRecording(false);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(record.isPlaying());
        EXPECT_FALSE(roleMc->isPlaying());
        const auto& mix = sink->recorded();
        ASSERT_GE(mix.size(), n * 2);
        // Sample i fills mix[2i] and mix[2i + 1], so sample 5 is read back at 10 and 11.
        for (std::size_t i = 0; i < n; ++i) {
            const float expected = samples[i] * kGainFactor;
            ASSERT_EQ(mix[2 * i], expected) << "left of frame " << i;
            ASSERT_EQ(mix[2 * i + 1], expected) << "right of frame " << i;
        }
        for (std::size_t i = n * 2; i < mix.size(); ++i)
            ASSERT_EQ(mix[i], 0.0f) << "nothing after the capture";
    }
}

TEST_F(RecordTest, StartAfterPlaybackStopsItAndEmptiesTheBuffer) {
    int ends = 0;
    // A null clip is passed, so playback here has to work with no speaking clip to stop.
    Record record(nullptr, [&] { ++ends; });
    record.startMicRecording();
    capture(ramp(20000));
    record.PlayRecordSound();
    // 100 ms lies well inside the roughly 454 ms that 20000 samples take, so the next start
    // interrupts a playback in progress.
    clock.advance(100);
    ASSERT_TRUE(record.isPlaying());

    record.startMicRecording();
    EXPECT_FALSE(record.isPlaying());
    EXPECT_TRUE(record.isRecording());
    EXPECT_EQ(record.buffer().size(), 0u);
    clock.advance(1000);
    EXPECT_EQ(ends, 0) << "a stopped playback never reports its end";
}

} // namespace
