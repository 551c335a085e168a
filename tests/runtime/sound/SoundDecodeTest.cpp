// Decoding sound files from memory and extracting frames in the mix format.
#include "SoundTestSupport.h"

#include "runtime/sound/SoundDecoder.h"

#include <sndfile.h>

#include <cmath>

using namespace soundtest;

namespace {

// The left side rises from 0 towards 1 and the right mirrors it below zero, so a shifted frame or
// swapped sides shows in the values.
std::vector<float> stereoRamp(std::size_t frames) {
    std::vector<float> out;
    for (std::size_t i = 0; i < frames; ++i) {
        out.push_back(static_cast<float>(i) / frames);
        out.push_back(-static_cast<float>(i) / frames);
    }
    return out;
}

TEST(SoundDecode, ExtractGivesTheFramesOfA44kFile) {
    auto ramp = stereoRamp(1000);
    auto sound = rt::Sound::fromBytes(floatWav(ramp, 2, 44100));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frameCount(), 1000u);
    EXPECT_NEAR(sound->length(), 1000 / 44.1, 1e-9);
    // 9 lies outside the range of the samples, so any float that extract() should have left alone
    // is easy to tell.
    std::vector<float> target(2 * 300, 9.0f);
    // The arguments are the target, the number of frames and the first frame: 200 frames from
    // frame 50 fill floats 0 to 399, and float 400 must keep its 9.
    ASSERT_EQ(sound->extract(target.data(), 200, 50), 200u);
    for (std::size_t i = 0; i < 200; ++i) {
        ASSERT_EQ(target[2 * i], ramp[2 * (50 + i)]) << i;
        ASSERT_EQ(target[2 * i + 1], ramp[2 * (50 + i) + 1]) << i;
    }
    EXPECT_EQ(target[400], 9.0f) << "wrote past the frames asked for";
    // Only 100 frames remain from frame 900, so the count returned is smaller than the one asked
    // for. Starting at the end or past it gives 0, not an error.
    EXPECT_EQ(sound->extract(target.data(), 300, 900), 100u);
    EXPECT_EQ(target[0], ramp[1800]);
    EXPECT_EQ(sound->extract(target.data(), 300, 1000), 0u);
    EXPECT_EQ(sound->extract(target.data(), 300, 5000), 0u);
}

TEST(SoundDecode, A22kMonoFileIsResampledAndUpMixed) {
    constexpr std::size_t n = 500;
    std::vector<float> mono;
    for (std::size_t i = 0; i < n; ++i)
        mono.push_back(static_cast<float>(i) / n);
    auto sound = rt::Sound::fromBytes(floatWav(mono, 1, 22050));
    ASSERT_TRUE(sound);
    // Doubling the rate doubles the frames: 500 at 22050 Hz become 1000 at 44100 Hz.
    EXPECT_EQ(sound->frameCount(), 2 * n);
    std::vector<float> out(4 * n);
    ASSERT_EQ(sound->extract(out.data(), 2 * n, 0), 2 * n);
    // Output frame 2k is source frame k, at float 4k; the frame after it, at float 4k + 2, lies
    // halfway to the next source frame and is the mean of the two. The last source frame has no
    // successor, so the loop ends before it.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        ASSERT_FLOAT_EQ(out[4 * k], mono[k]) << k;
        ASSERT_FLOAT_EQ(out[4 * k + 2], (mono[k] + mono[k + 1]) / 2) << k;
        ASSERT_EQ(out[4 * k + 1], out[4 * k]) << "mono goes to both sides";
    }
}

TEST(SoundDecode, CompressedFormatsDecode) {
    std::vector<float> tone;
    for (int i = 0; i < 44100; ++i)
        tone.push_back(0.5f * std::sin(i * 2 * M_PI * 440 / 44100));
    struct Case {
        const char* name;
        int format;
    };
    for (auto c : {Case{"ogg vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                   Case{"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}}) {
        auto sound = rt::Sound::fromBytes(encode(tone, 1, 44100, c.format));
        ASSERT_TRUE(sound) << c.name;
        // Lossy encoders may pad the sound and alter its samples, so length and peak are compared
        // with a tolerance.
        EXPECT_NEAR(sound->length(), 1000, 60) << c.name;
        std::vector<float> out(2 * 4410);
        // 4410 frames from the middle of the tone hold 44 full waves of 440 Hz, so the peak is
        // surely among them, away from any padding at the ends.
        sound->extract(out.data(), 4410, 20000);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::fabs(s));
        EXPECT_NEAR(peak, 0.5f, 0.05f) << c.name;
    }
}

TEST(SoundDecode, UndecodableBytesGiveNullAndADebugLine) {
    rt::test::DebugCapture debug;
    auto wav = floatWav(stereoRamp(100), 2, 44100);
    // Four ways to fail: no bytes, a bare tag, bytes that are no sound format, and a WAV cut off
    // inside its header.
    std::vector<std::vector<std::uint8_t>> bad = {{},
                                                  {'R', 'I', 'F', 'F'},
                                                  std::vector<std::uint8_t>(5000, 0x5a),
                                                  std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30)};
    for (auto& bytes : bad)
        EXPECT_EQ(rt::Sound::fromBytes(bytes), nullptr) << bytes.size() << " bytes";
    // One debug line for each failed input, the empty one included.
    EXPECT_EQ(debug.lines().size(), bad.size());
    // A file cut short in its data keeps the frames before the cut.
    debug.clear();
    // A frame is two 4-byte floats, so cutting 40 * 8 bytes from the end drops 40 of the 100
    // frames and leaves 60.
    auto cut = std::vector<std::uint8_t>(wav.begin(), wav.end() - 40 * 8);
    auto sound = rt::Sound::fromBytes(cut);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frameCount(), 60u);
}

// A WAV of `frames` frames whose header claims `rate`, however few bytes it holds.
std::vector<std::uint8_t> wavAtRate(std::size_t frames, int rate) {
    std::vector<std::uint8_t> wav = floatWav(std::vector<float>(frames, 0.25f), 1, 44100);
    // Overwrites two little-endian header fields, lowest byte first. The byte rate is the sample
    // rate times 4, as a mono float frame has 4 bytes, so the two fields agree.
    for (int i = 0; i < 4; ++i) {
        wav[24 + i] = static_cast<std::uint8_t>(rate >> (8 * i));       // sample rate
        wav[28 + i] = static_cast<std::uint8_t>((rate * 4) >> (8 * i)); // bytes per second
    }
    return wav;
}

TEST(SoundDecode, OnlyTheRatesOfRealSoundFilesAreAccepted) {
    rt::test::DebugCapture debug;
    // 500 frames (2 KB) claiming 1 Hz would have been 8 minutes at the mix rate.
    for (int rate : {1, 100, 3999, 192001, 1000000}) {
        // Cleared for each rate, so the single line checked below belongs to this rate.
        debug.clear();
        EXPECT_EQ(rt::Sound::fromBytes(wavAtRate(500, rate)), nullptr) << rate;
        ASSERT_EQ(debug.lines().size(), 1u) << rate;
        EXPECT_NE(
            debug.lines()[0].find("sample rate " + std::to_string(rate) + " Hz is outside 4000..192000"),
            std::string::npos)
            << debug.lines()[0];
    }
    // Both limits are themselves accepted. The frame count is rounded to the nearest: 500 frames
    // at 4000 Hz give 5512.5, so 5513.
    for (int rate : {4000, 8000, 96000, 192000}) {
        auto sound = rt::Sound::fromBytes(wavAtRate(500, rate));
        ASSERT_TRUE(sound) << rate;
        EXPECT_EQ(sound->frameCount(), static_cast<std::size_t>(std::llround(500.0 * 44100 / rate))) << rate;
    }
}

TEST(SoundDecode, SoundsLongerThanTheCapAreRefused) {
    auto wav = floatWav(std::vector<float>(3000, 0.1f), 1, 22050); // 6000 frames at the mix rate
    // The cap counts frames after resampling, not those in the file: 3000 frames at 22050 Hz
    // become 6000, which a cap of 5999 refuses and a cap of 6000 lets through.
    auto refused = rt::decodeSound(wav, 5999);
    ASSERT_FALSE(refused);
    // decodeSound() hands the reason back in its result, where Sound::fromBytes() gives null and a
    // debug line.
    EXPECT_NE(refused.error().find("refused"), std::string::npos) << refused.error();
    auto kept = rt::decodeSound(wav, 6000);
    ASSERT_TRUE(kept) << kept.error();
    EXPECT_EQ(kept->frames.size(), 2u * 6000);
}

TEST(SoundDecode, ResamplingAcrossReadBlocksInterpolatesEveryFrame) {
    struct Case {
        int channels;
        int rate;
    };
    // Covers steps of a half and a quarter source frame, steps above one that don't divide evenly,
    // and mono, stereo and four channels.
    for (Case c : {Case{1, 22050}, Case{2, 48000}, Case{4, 96000}, Case{2, 11025}}) {
        constexpr std::size_t n = 5000; // several of the decoder's read blocks
        std::vector<float> samples;
        for (std::size_t i = 0; i < n; ++i)
            for (int ch = 0; ch < c.channels; ++ch)
                samples.push_back(std::sin(0.01f * static_cast<float>(i) * static_cast<float>(ch + 1)));
        auto decoded = rt::decodeSound(floatWav(samples, c.channels, c.rate));
        ASSERT_TRUE(decoded) << decoded.error();
        // Source frames per output frame. For 48000 Hz this is about 1.088, and 5000 source frames
        // give 4593.75, rounded to 4594.
        double step = static_cast<double>(c.rate) / 44100;
        std::size_t frames = decoded->frames.size() / 2;
        ASSERT_EQ(frames, static_cast<std::size_t>(std::llround(n / step))) << c.rate;
        // The rule for the two sides: mono feeds both, and from more than two channels only the
        // first two are used.
        auto source = [&](std::size_t k, int side) {
            return samples[k * c.channels + (c.channels > 1 ? side : 0)];
        };
        for (std::size_t i = 0; i < frames; ++i) {
            double at = static_cast<double>(i) * step;
            // Past the last source frame there is nothing to interpolate towards, so the last one
            // is held. At 11025 Hz output frame 19999 lies at 4999.75, and both neighbours are
            // frame 4999.
            std::size_t k = std::min(static_cast<std::size_t>(at), n - 1), k1 = std::min(k + 1, n - 1);
            auto a = static_cast<float>(at - static_cast<double>(k));
            for (int side = 0; side < 2; ++side)
                ASSERT_FLOAT_EQ(decoded->frames[2 * i + side],
                                source(k, side) + a * (source(k1, side) - source(k, side)))
                    << c.rate << " Hz, frame " << i;
        }
    }
}

} // namespace
