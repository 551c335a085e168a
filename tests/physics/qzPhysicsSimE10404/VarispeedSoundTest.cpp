// The varispeed player over a synthetic ramp (frame i holds i on the left and -i on the right): the
// block step at rates 1, 0.5 and 1.3, the setters' limits, the loop and the end of the source, the
// neighbours beyond the extracted frames, and the player on a recorded stream: stop and play, the
// non-looping end, the saturation of loud samples.
#include "physics/qzPhysicsSimE10404/components/VarispeedSound.h"
#include "physics/qzPhysicsSimE10404/components/VarispeedBlock.h"
#include "runtime/core/Clock.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace qzPhysicsSimE10404::components;

namespace {

struct Request {
    std::size_t frames;
    std::size_t start;
};

// A ramp of `length` frames, value(i) on the left and its negative on the right; records every request.
struct Ramp {
    explicit Ramp(std::size_t n, double s = 1, double o = 0) : length(n), scale(s), offset(o) {}

    std::size_t length;
    double scale;
    double offset;
    std::vector<Request> requests;

    double value(std::size_t i) const { return offset + scale * static_cast<double>(i); }
    FrameSource source() {
        return [this](float* target, std::size_t frames, std::size_t start) {
            requests.push_back({frames, start});
            std::size_t n = start < length ? std::min(frames, length - start) : 0;
            for (std::size_t i = 0; i < n; ++i) {
                target[2 * i] = static_cast<float>(value(start + i));
                target[2 * i + 1] = static_cast<float>(-value(start + i));
            }
            return n;
        };
    }
};

// One writer with the block it wrote last, as a stream's requests meet it.
struct Blocks {
    BlockWriter writer;
    std::vector<float> out;
    double position{0};

    BlockOutcome next(Ramp& ramp, BlockSettings settings) {
        out.clear();
        return writer.supply(ramp.source(), position, settings, out);
    }
    std::size_t frames() const { return out.size() / 2; }
    float left(std::size_t frame) const { return out[2 * frame]; }
};

TEST(VarispeedBlock, RateOneAtAnIntegerPositionGivesTheSourceTimesTheVolume) {
    Ramp ramp{10000};
    Blocks blocks;
    blocks.position = 10;
    ASSERT_EQ(blocks.next(ramp, {1, 0.5, true}).frames, BLOCK_SIZE);
    ASSERT_EQ(blocks.frames(), BLOCK_SIZE);
    for (std::size_t i = 0; i < BLOCK_SIZE; ++i) {
        ASSERT_EQ(blocks.left(i), static_cast<float>(ramp.value(10 + i) * 0.5)) << i;
        ASSERT_EQ(blocks.out[2 * i + 1], -blocks.left(i)) << i;
    }
    EXPECT_EQ(blocks.position, 10 + 3072);
    ASSERT_EQ(ramp.requests.size(), 1u);
    EXPECT_EQ(ramp.requests[0].frames, 3074u);
    EXPECT_EQ(ramp.requests[0].start, 10u);
}

TEST(VarispeedBlock, ABlockAsksForItsSpanAndTwoAndCarriesTheFraction) {
    struct Case {
        double rate;
        std::size_t asked;
        double consumed;
    };
    for (const Case c : {Case{0.5, 1538, 1536}, Case{1.3, 3996, 3993.6}, Case{0.75, 2306, 2304}}) {
        Ramp ramp{100000};
        Blocks blocks;
        blocks.next(ramp, {c.rate, 1, true});
        EXPECT_EQ(ramp.requests[0].frames, c.asked) << c.rate;
        EXPECT_NEAR(blocks.position, c.consumed, 1e-9) << c.rate;
        // Output frame i samples the ramp at i x rate, linearly between its neighbours.
        for (std::size_t i = 0; i < BLOCK_SIZE; i += 97)
            ASSERT_NEAR(blocks.left(i), static_cast<double>(i) * c.rate, 1e-3) << c.rate << " frame " << i;
        // The next block starts at the integer part and goes on from the fraction.
        blocks.next(ramp, {c.rate, 1, true});
        EXPECT_EQ(ramp.requests[1].start, static_cast<std::size_t>(c.consumed)) << c.rate;
        EXPECT_NEAR(blocks.left(0), c.consumed, 1e-3) << c.rate;
        EXPECT_NEAR(blocks.left(1), c.consumed + c.rate, 1e-3) << c.rate;
    }
}

TEST(VarispeedBlock, AtHalfRateEverySourcePairServesTwoOutputFrames) {
    Ramp ramp{100000, 2, 1}; // 1, 3, 5, ...
    Blocks blocks;
    blocks.next(ramp, {0.5, 1, true});
    for (std::size_t i = 0; i + 1 < BLOCK_SIZE; i += 2) {
        ASSERT_EQ(blocks.left(i), static_cast<float>(ramp.value(i / 2))) << i;
        ASSERT_EQ(blocks.left(i + 1), static_cast<float>(ramp.value(i / 2) + 1)) << i; // halfway to the next
    }
}

TEST(VarispeedBlock, ALoopEndingInsideABlockFillsTheRestFromTheStart) {
    Ramp ramp{5000};
    Blocks blocks;
    blocks.position = 4000; // the source ends 1000 frames into the block
    const BlockOutcome outcome = blocks.next(ramp, {1, 1, true});
    EXPECT_EQ(outcome.frames, BLOCK_SIZE);
    EXPECT_FALSE(outcome.ended);
    ASSERT_EQ(blocks.frames(), BLOCK_SIZE);
    for (std::size_t i = 0; i < 1000; ++i)
        ASSERT_EQ(blocks.left(i), static_cast<float>(4000 + i)) << i;
    for (std::size_t i = 0; i < 2072; ++i)
        ASSERT_EQ(blocks.left(1000 + i), static_cast<float>(i)) << i;
    EXPECT_EQ(ramp.requests[1].start, 0u);
    EXPECT_EQ(ramp.requests[1].frames, 2074u);
    EXPECT_EQ(blocks.position, 2072);
}

TEST(VarispeedBlock, ASourceShorterThanABlockLoopsWithinIt) {
    for (double rate : {1.0, 1.25}) {
        Ramp ramp{100};
        Blocks blocks;
        blocks.next(ramp, {rate, 1, true});
        ASSERT_EQ(blocks.frames(), BLOCK_SIZE) << rate;
        if (rate == 1.0) {
            for (std::size_t i = 0; i < BLOCK_SIZE; ++i)
                ASSERT_EQ(blocks.left(i), static_cast<float>(i % 100)) << i;
        }
        for (std::size_t i = 0; i < BLOCK_SIZE; ++i)
            ASSERT_TRUE(blocks.left(i) >= 0 && blocks.left(i) <= 99) << rate << " frame " << i;
        EXPECT_LE(blocks.position, 100) << rate;
    }
    // A one-frame source at a rate above 1 still fills the block, with that frame.
    Ramp one{1, 1, 0.25};
    Blocks blocks;
    blocks.next(one, {1.3, 1, true});
    ASSERT_EQ(blocks.frames(), BLOCK_SIZE);
    EXPECT_TRUE(
        std::all_of(blocks.out.begin(), blocks.out.end(), [](float v) { return std::fabs(v) == 0.25f; }));
}

TEST(VarispeedBlock, ANeighbourBeyondTheExtractedFramesTakesTheLastOne) {
    Blocks blocks;
    // A first block leaves large values in the buffer beyond what the next request extracts.
    Ramp large{100000, 1, 500};
    blocks.next(large, {1, 1, true});
    Ramp shortRamp{10};
    blocks.position = 0.5;
    const BlockOutcome outcome = blocks.next(shortRamp, {1, 1, false});
    ASSERT_EQ(outcome.frames, 10u);
    EXPECT_EQ(blocks.left(8), 8.5f);
    EXPECT_EQ(blocks.left(9), 9.0f); // between frame 9 and the missing frame 10, taken as frame 9
    // An empty source gives silence, looping or not.
    Ramp empty{0};
    blocks.position = 0;
    EXPECT_EQ(blocks.next(empty, {1, 1, true}).frames, BLOCK_SIZE);
    EXPECT_TRUE(std::all_of(blocks.out.begin(), blocks.out.end(), [](float v) { return v == 0; }));
    EXPECT_TRUE(blocks.next(empty, {1, 1, false}).ended);
    EXPECT_TRUE(blocks.out.empty());
}

TEST(VarispeedBlock, WithoutLoopTheEndGivesAShortBlockOrAFullStepWhenOneFrameShort) {
    struct Case {
        std::size_t length;
        std::size_t frames;
        bool ended;
        double position;
    };
    // Ending 1000 frames into the block: a short block and position 0. One frame short of the 3074
    // asked: 3073 frames, and the position moves on as after a full block.
    for (const Case c : {Case{5000, 1000, true, 0}, Case{3073 + 4000, 3073, false, 4000 + 3072}}) {
        Ramp ramp{c.length};
        Blocks blocks;
        blocks.position = 4000;
        const BlockOutcome outcome = blocks.next(ramp, {1, 1, false});
        EXPECT_EQ(outcome.ended, c.ended) << c.length;
        EXPECT_EQ(outcome.frames, c.frames) << c.length;
        EXPECT_EQ(blocks.frames(), c.frames) << c.length;
        EXPECT_EQ(blocks.position, c.position) << c.length;
    }
}

class VarispeedPlayer : public ::testing::Test {
protected:
    VarispeedPlayer() { sink->setRecording(true); }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::NullSoundSink* sink = new rt::NullSoundSink;
    rt::SoundSystem system{clock, std::unique_ptr<rt::SoundSink>(sink)};
    rt::SoundSystemScope scope{system};
};

TEST_F(VarispeedPlayer, SettersRaiseLowRatesAndNegativeVolumesOnly) {
    Ramp ramp{1000};
    VarispeedSound player(ramp.source(), 1000, true, 0.05, -1);
    EXPECT_EQ(player.rate(), 0.05); // construction keeps its values
    EXPECT_EQ(player.volume(), -1);
    struct Case {
        double written, rate, volume;
    };
    for (const Case c : {Case{0.05, 0.1, 0.05}, Case{-1, 0.1, 0}, Case{5, 5, 5}, Case{0.1, 0.1, 0.1}}) {
        player.setRate(c.written);
        player.setVolume(c.written);
        EXPECT_EQ(player.rate(), c.rate) << c.written;
        EXPECT_EQ(player.volume(), c.volume) << c.written;
    }
}

TEST_F(VarispeedPlayer, StopThenPlayGoesOnWhereItStoppedThroughANewStream) {
    Ramp ramp{1000000, 1e-6};
    VarispeedSound player(ramp.source(), 1000000);
    EXPECT_FALSE(player.isPlaying());
    player.play();
    ASSERT_TRUE(player.isPlaying());
    const auto first = player.channel();
    ASSERT_TRUE(first);
    clock.advance(100);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(first->playing());
    const double stoppedAt = player.position();
    EXPECT_EQ(stoppedAt, 2.0 * BLOCK_SIZE); // two blocks asked in 100 ms
    player.play();
    EXPECT_NE(player.channel(), first);
    sink->clearRecording();
    clock.advance(20);
    ASSERT_GE(sink->recorded().size(), 2u);
    EXPECT_NEAR(sink->recorded()[0], ramp.value(static_cast<std::size_t>(stoppedAt)), 1e-7);
    EXPECT_EQ(player.position(), 3.0 * BLOCK_SIZE);
}

TEST_F(VarispeedPlayer, ANonLoopingSourcePlaysItsShortLastBlockAndStops) {
    Ramp ramp{5000, 1e-4};
    VarispeedSound player(ramp.source(), 5000, false);
    player.play();
    const auto channel = player.channel();
    clock.advance(200);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 0);
    EXPECT_FALSE(channel->playing());
    // Both blocks were heard: 3072 frames and the 1928 that remained.
    const auto& mix = sink->recorded();
    ASSERT_GE(mix.size(), 2 * 5000u);
    EXPECT_NEAR(mix[2 * 4999], ramp.value(4999), 1e-6);
    EXPECT_EQ(mix[2 * 5000], 0.0f);
    // play() starts the sound again from its beginning.
    player.play();
    sink->clearRecording();
    clock.advance(20);
    EXPECT_NEAR(sink->recorded()[2], ramp.value(1), 1e-7);
}

TEST_F(VarispeedPlayer, SamplesBeyondOneSaturateInTheMix) {
    Ramp level{100000, 0, 0.5};
    VarispeedSound player(level.source(), 100000, true, 1, 5);
    player.play();
    clock.advance(100);
    const auto& mix = sink->recorded();
    ASSERT_FALSE(mix.empty());
    EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float v) { return std::fabs(v) == 1.0f; }));
}

TEST_F(VarispeedPlayer, AMissingSoundLeavesThePlayerSilentWithADebugLine) {
    rt::test::DebugCapture debug;
    VarispeedSound player("no such sound");
    EXPECT_TRUE(debug.contains("VarispeedSound: no sound \"no such sound\""));
    player.play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.channel());
    EXPECT_EQ(player.length(), 0);
}

} // namespace
