// Channels on the mixer: completion, loops, stop, live volume and pan, saturation.
#include "SoundTestSupport.h"

#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/SoundChannel.h"

using namespace soundtest;

namespace {

class SoundChannels : public SoundFixture {
protected:
    // Counts the channel's completions in the next slot of `counters`.
    void completions(const std::shared_ptr<rt::SoundChannel>& channel) {
        // The listener holds its own share of the count, so the count stays valid however the
        // vector of counters grows.
        auto count = std::make_shared<int>(0);
        channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [count](rt::Event&) { ++*count; });
        counters.push_back(count);
    }
    std::vector<std::shared_ptr<int>> counters;
};

// 100 ms at the mix rate.
constexpr std::size_t kTenth = 4410;

TEST_F(SoundChannels, CompletesOnceExactlyAtTheEnd) {
    auto sound = constantSound(kTenth, 0.5f);
    EXPECT_DOUBLE_EQ(sound->length(), 100.0);
    auto channel = sound->play();
    ASSERT_TRUE(channel);
    completions(channel);
    // The sound is 4410 frames, exactly 100 ms. Stopping at 99 ms and then moving by 1 ms pins the
    // completion to the end, neither a block early nor a block late.
    clock.advance(99);
    EXPECT_EQ(*counters[0], 0);
    EXPECT_TRUE(channel->playing());
    clock.advance(1);
    EXPECT_EQ(*counters[0], 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->position(), 100.0);
    clock.advance(500);
    EXPECT_EQ(*counters[0], 1);
    // A finished channel leaves the mixer by itself; nobody has to stop it.
    EXPECT_EQ(system->mixer().channelCount(), 0u);
}

TEST_F(SoundChannels, LoopCountPlaysThatManyTimesThenCompletesOnce) {
    std::vector<float> ramp;
    // Each frame puts the same value on both sides, rising from 0.1 towards 0.9. As the first and
    // last frames differ, the recording shows where each pass begins and ends.
    for (std::size_t i = 0; i < kTenth; ++i)
        ramp.insert(ramp.end(), 2, 0.1f + 0.8f * i / kTenth);
    auto sound = rt::Sound::fromBytes(floatWav(ramp, 2, 44100));
    // The count is the total number of passes, not the repeats after the first: 3 passes of 100 ms
    // end at 300 ms.
    auto channel = sound->play(0, 3);
    completions(channel);
    clock.advance(299);
    EXPECT_EQ(*counters[0], 0);
    clock.advance(1);
    EXPECT_EQ(*counters[0], 1);
    clock.advance(100);
    EXPECT_EQ(*counters[0], 1);
    for (std::size_t play = 0; play < 3; ++play) {
        // Passes follow each other without a gap: pass 1 starts at frame 4410 with the first value
        // again, right after frame 4409 played the last one.
        EXPECT_FLOAT_EQ(left(play * kTenth), ramp[0]) << "play " << play;
        EXPECT_FLOAT_EQ(left(play * kTenth + kTenth - 1), ramp[2 * (kTenth - 1)]) << "play " << play;
    }
    EXPECT_EQ(system->mixer().channelCount(), 0u);
}

TEST_F(SoundChannels, StartOffsetShortensThePlay) {
    auto sound = constantSound(kTenth, 0.5f);
    auto channel = sound->play(40);
    completions(channel);
    // The position is measured from the start of the sound, not of the play, so it begins at 40
    // and only 60 ms are left.
    EXPECT_DOUBLE_EQ(channel->position(), 40.0);
    clock.advance(59);
    EXPECT_EQ(*counters[0], 0);
    clock.advance(1);
    EXPECT_EQ(*counters[0], 1);
    // Starting past the end completes at the next block without sound.
    auto late = sound->play(5000);
    completions(late);
    clock.advance(10);
    EXPECT_EQ(*counters[1], 1);
}

TEST_F(SoundChannels, StopAndStopAllSendNoCompletion) {
    auto sound = constantSound(kTenth, 0.2f);
    auto stopped = sound->play(0, 5);
    auto others = std::vector{sound->play(0, 5), sound->play()};
    auto stream = rt::Sound::generated();
    // A generated sound asks for its samples through this event. Filling a whole block of 4096
    // stereo frames each time keeps the stream going, so only stopAll() can end it.
    stream->addEventListener("sampleData", [](rt::Event& e) {
        auto& block = static_cast<rt::SampleDataEvent&>(e).data();
        block.assign(4096 * 2, 0.1f);
    });
    auto streamChannel = stream->play();
    for (auto& c : {stopped, others[0], others[1], streamChannel})
        completions(c);
    clock.advance(50);
    stopped->stop();
    clock.advance(20);
    system->mixer().stopAll();
    EXPECT_EQ(system->mixer().channelCount(), 0u);
    // Long enough for the five-pass plays, 500 ms in all, to have ended, so a completion that was
    // only delayed would be counted too.
    clock.advance(1000);
    for (auto& count : counters)
        EXPECT_EQ(*count, 0);
    for (auto& c : {stopped, others[0], others[1], streamChannel})
        EXPECT_FALSE(c->playing());
    // At 20 ms all four play: 3 * 0.2 + 0.1 = 0.7. At 60 ms one has been stopped: 2 * 0.2 + 0.1 =
    // 0.5.
    EXPECT_FLOAT_EQ(left(20 * 441 / 10), 0.7f);
    EXPECT_FLOAT_EQ(left(60 * 441 / 10), 0.5f);
    // stopAll() came at 70 ms, so from frame 3087 on whatever was recorded must be silence.
    for (std::size_t f = 70 * 441 / 10; f < recordedFrames(); ++f)
        ASSERT_EQ(left(f), 0.0f) << f;
}

TEST_F(SoundChannels, StopAllInsideACompletionSilencesTheRest) {
    auto sound = constantSound(kTenth, 0.5f);
    auto first = sound->play();
    auto second = sound->play();
    int heard = 0;
    // Both channels reach their end at the same time. Whichever listener runs first stops
    // everything, and the completion still due for the other channel must then be dropped.
    for (auto& c : {first, second})
        c->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) {
            ++heard;
            system->mixer().stopAll();
        });
    clock.advance(200);
    EXPECT_EQ(heard, 1);
}

TEST_F(SoundChannels, LiveVolumePanAndGlobalVolumeChangeTheMix) {
    // One second of sound, so it outlasts the four 100 ms steps below.
    auto sound = constantSound(10 * kTenth, 0.5f);
    auto channel = sound->play();
    clock.advance(100);
    channel->setVolume(0.5);
    clock.advance(100);
    channel->setSoundTransform({1.0, 1.0});
    clock.advance(100);
    channel->setSoundTransform({1.0, -0.5});
    system->mixer().setVolume(0.5);
    clock.advance(100);
    struct Case {
        std::size_t frame;
        float left, right;
    };
    // Each change is heard from the first frame after it. Volume 0.5 gives 0.25 at frame 4410. Pan
    // 1 mutes the left and leaves the right at 0.5. Pan -0.5 keeps the left whole and halves the
    // right, and the global volume halves both: 0.25 and 0.125.
    for (auto c : {Case{0, 0.5f, 0.5f}, Case{kTenth - 1, 0.5f, 0.5f}, Case{kTenth, 0.25f, 0.25f},
                   Case{2 * kTenth, 0.0f, 0.5f}, Case{3 * kTenth, 0.25f, 0.125f}}) {
        EXPECT_FLOAT_EQ(left(c.frame), c.left) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(right(c.frame), c.right) << "frame " << c.frame;
    }
}

TEST_F(SoundChannels, LoudChannelsSaturateAtFullScale) {
    auto loud = constantSound(kTenth, 0.8f);
    auto quiet = constantSound(kTenth, -0.8f);
    loud->play();
    loud->play();
    quiet->play(0, 1, {3.0, 0.0});
    clock.advance(10);
    // 0.8 + 0.8 - 2.4 = -0.8: the sum is taken before clamping.
    EXPECT_FLOAT_EQ(left(0), -0.8f);
    // Lets the first three plays run out, so they don't count in the next sum.
    clock.advance(100);
    loud->play();
    loud->play(0, 1, {5.0, 0.0});
    quiet->play();
    quiet->play();
    clock.advance(50);
    // Looks 10 ms before the end of the recording, where all four play: 0.8 + 4.0 - 0.8 - 0.8 =
    // 3.2, which is clamped to 1.
    std::size_t from = recordedFrames() - 441;
    EXPECT_EQ(left(from), 1.0f);
    EXPECT_EQ(right(from), 1.0f);
    clock.advance(100);
    quiet->play(0, 1, {2.0, 0.0});
    clock.advance(10);
    // The earlier plays are over, so this is -0.8 * 2 = -1.6 alone, clamped at the negative end.
    EXPECT_EQ(left(recordedFrames() - 1), -1.0f);
}

TEST_F(SoundChannels, PlayWithoutASoundSystemGivesNoChannel) {
    auto sound = constantSound(kTenth, 0.5f);
    rt::SoundSystem::install(nullptr);
    // Without an installed system play() returns null and writes a debug line, so callers have to
    // check the channel.
    EXPECT_EQ(sound->play(), nullptr);
    EXPECT_FALSE(debug.lines().empty());
    rt::SoundSystem::install(system.get());
}

} // namespace
