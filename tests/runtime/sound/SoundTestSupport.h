// Shared fixture for the sound tests: a null sink that records, on a virtual clock, and sound files
// written with libsndfile.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace soundtest {

// Writes interleaved float samples as a sound file of the given libsndfile format; returns its bytes.
std::vector<std::uint8_t> encode(const std::vector<float>& samples, int channels, int rate, int format);
std::vector<std::uint8_t> floatWav(const std::vector<float>& samples, int channels, int rate);
// A stereo sound of `frames` frames at the mix rate with every sample `value`.
std::shared_ptr<rt::Sound> constantSound(std::size_t frames, float value);

class SoundFixture : public ::testing::Test {
protected:
    SoundFixture();
    ~SoundFixture() override;

    rt::VirtualClock clock;
    rt::NullSoundSink* sink{nullptr};
    std::unique_ptr<rt::SoundSystem> system;
    rt::test::DebugCapture debug;

    float left(std::size_t frame) const { return sink->recorded().at(2 * frame); }
    float right(std::size_t frame) const { return sink->recorded().at(2 * frame + 1); }
    std::size_t recordedFrames() const { return sink->recorded().size() / 2; }

private:
    rt::ClockScope m_clockScope{clock};
    std::unique_ptr<rt::SoundSystemScope> m_systemScope;
};

} // namespace soundtest
