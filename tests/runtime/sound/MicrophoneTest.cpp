// The microphone on a fake source: capture while listened to, blocks on the main thread, gain.
#include "SoundTestSupport.h"

#include "runtime/sound/FakeMicrophoneSource.h"
#include "runtime/sound/Microphone.h"
#include "runtime/sound/SampleDataEvent.h"

using namespace soundtest;

namespace {

class SoundMicrophone : public SoundFixture {};

// The fixture installs a sound system that has no microphone source, so this covers both causes of
// a null microphone: a system without a source, and no system at all.
TEST_F(SoundMicrophone, NoSourceMeansNoMicrophone) {
    EXPECT_FALSE(rt::Microphone::isSupported());
    EXPECT_EQ(rt::Microphone::getMicrophone(), nullptr);
    rt::SoundSystem::install(nullptr);
    EXPECT_EQ(rt::Microphone::getMicrophone(), nullptr);
    // Puts the fixture's system back after the global was cleared.
    rt::SoundSystem::install(system.get());
    EXPECT_TRUE(debug.lines().empty()) << "no microphone is not an error";
}

TEST_F(SoundMicrophone, DeliversCapturedBlocksWhileListenedTo) {
    auto source = std::make_shared<rt::FakeMicrophoneSource>();
    system->setMicrophoneSource(source);
    auto mic = rt::Microphone::getMicrophone();
    ASSERT_TRUE(mic);
    EXPECT_EQ(mic, rt::Microphone::getMicrophone());
    mic->setRate(44);
    mic->setGain(100);
    mic->setSilenceLevel(0, 5000);
    mic->setUseEchoSuppression(true);
    // Getting the microphone and changing its settings must not start the source; the first
    // SAMPLE_DATA listener does that.
    EXPECT_FALSE(source->started());

    std::vector<float> captured;
    std::vector<std::uint64_t> positions;
    auto id = mic->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, [&](rt::Event& e) {
        auto& event = static_cast<rt::SampleDataEvent&>(e);
        positions.push_back(event.position());
        captured.insert(captured.end(), event.data().begin(), event.data().end());
    });
    EXPECT_TRUE(mic->capturing());
    // The rate is set in nominal kHz and mapped to the exact one: 44 gives 44100 Hz.
    EXPECT_EQ(source->sampleRate(), 44100);
    source->push({0.1f, 0.2f, -0.3f});
    EXPECT_TRUE(captured.empty()) << "blocks arrive on a clock turn";
    clock.advance(rt::Microphone::kPollMs);
    source->push({0.25f});
    clock.advance(rt::Microphone::kPollMs);
    // A gain of 100 doubles the samples here: 0.1 becomes 0.2, -0.3 becomes -0.6 and 0.25 becomes
    // 0.5.
    EXPECT_EQ(captured, (std::vector<float>{0.2f, 0.4f, -0.6f, 0.5f}));
    // A block's position is the number of samples delivered before it, so the second block starts
    // at 3, after the three samples of the first.
    EXPECT_EQ(positions, (std::vector<std::uint64_t>{0, 3}));

    // Removing the last listener stops the source. What is pushed afterwards is not delivered, and
    // the start count stays at 1.
    mic->removeEventListener(id);
    EXPECT_FALSE(mic->capturing());
    EXPECT_FALSE(source->started());
    source->push({0.5f});
    clock.advance(100);
    EXPECT_EQ(captured.size(), 4u);
    EXPECT_EQ(source->startCount(), 1);
}

TEST_F(SoundMicrophone, UnknownRateKeepsTheOldOne) {
    system->setMicrophoneSource(std::make_shared<rt::FakeMicrophoneSource>());
    auto mic = rt::Microphone::getMicrophone();
    mic->setRate(22);
    // 7 is not a known rate: 22 stays in force, with its 22050 Hz, and one debug line is written.
    mic->setRate(7);
    EXPECT_EQ(mic->rate(), 22);
    EXPECT_EQ(mic->sampleRate(), 22050);
    EXPECT_EQ(debug.lines().size(), 1u);
}

} // namespace
