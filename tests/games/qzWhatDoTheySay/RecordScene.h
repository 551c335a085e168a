// What the recorder tests share: a virtual clock, a null sound sink that records the mix, a fake
// microphone, and a clip with frames to stand for the speaking clip.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/FakeMicrophoneSource.h"
#include "runtime/sound/Microphone.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace recordtest {

inline std::shared_ptr<rt::MovieClip> clipWithFrames(int frames) {
    auto timeline = std::make_shared<rt::TimelineData>();
    timeline->frames.resize(static_cast<std::size_t>(frames));
    auto clip = std::make_shared<rt::MovieClip>();
    clip->setTimeline(timeline);
    return clip;
}

// n samples of a ramp the mix will not clip, even after the microphone's gain.
inline std::vector<float> ramp(std::size_t n) {
    std::vector<float> samples(n);
    for (std::size_t i = 0; i < n; ++i)
        samples[i] = static_cast<float>(i % 1000) * 1e-4f - 0.05f;
    return samples;
}

class RecordScene : public ::testing::Test {
protected:
    RecordScene() {
        auto null = std::make_unique<rt::NullSoundSink>();
        sink = null.get();
        sound = std::make_unique<rt::SoundSystem>(clock, std::move(null));
        soundScope = std::make_unique<rt::SoundSystemScope>(*sound);
        sound->setMicrophoneSource(microphone);
    }
    ~RecordScene() override {
        soundScope.reset();
        sound.reset();
    }

    // Pushes samples and lets the microphone deliver them.
    void capture(const std::vector<float>& samples) {
        microphone->push(samples);
        clock.advance(rt::Microphone::kPollMs);
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NullSoundSink* sink{nullptr};
    std::unique_ptr<rt::SoundSystem> sound;
    std::unique_ptr<rt::SoundSystemScope> soundScope;
    std::shared_ptr<rt::FakeMicrophoneSource> microphone = std::make_shared<rt::FakeMicrophoneSource>();
};

} // namespace recordtest
