// The sound system without a device: silent, on the clock, said once; a device connected later
// takes over from the null sink.
#include "SoundTestSupport.h"

#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SdlDeviceSink.h"
#include "runtime/sound/SoundChannel.h"

#include <filesystem>
#include <unistd.h>

#include <cstdlib>

using namespace soundtest;

namespace {

TEST(SoundSystemDevice, WithoutADeviceItRunsSilentlyAndSaysSo) {
    // SDL's dummy driver opens but plays nothing. The system has to treat that as having no
    // device, and say so once.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::test::DebugCapture debug;
    rt::VirtualClock clock;
    auto system = rt::SoundSystem::openDevice(clock);
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->silent());
    ASSERT_EQ(debug.lines().size(), 1u);
    EXPECT_NE(debug.lines()[0].find("silently"), std::string::npos) << debug.lines()[0];

    // play() looks up the installed system, so the scope has to exist before the sound is played.
    rt::SoundSystemScope scope(*system);
    auto sound = constantSound(4410, 0.5f);
    auto channel = sound->play();
    int completed = 0;
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completed; });
    // Silence does not stop time: the 4410 frames are still consumed on the clock and the
    // completion comes after 100 ms.
    clock.advance(100);
    EXPECT_EQ(completed, 1);
}

TEST(SoundSystemDevice, ADeviceConnectedLaterTakesOverWhileASoundPlays) {
    auto file = std::filesystem::temp_directory_path() / ("kestrova-later-audio-" + std::to_string(getpid()));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    rt::VirtualClock clock;
    // A null sink argument is allowed: the system then runs on its own null sink until a device is
    // connected.
    rt::SoundSystem system(clock, nullptr);
    rt::SoundSystemScope scope(system);
    // Only the channel is kept here; the sound object is a temporary. One second of sound is still
    // playing when the device takes over at 50 ms.
    auto channel = constantSound(44100, 0.5f)->play();
    clock.advance(50);
    // Swaps the sink under a running mixer. Channels belong to the mixer and not to the sink, so
    // they have to survive the change.
    system.connectDevice();
    unsetenv("SDL_AUDIODRIVER");
    if (system.silent()) GTEST_SKIP() << "no disk audio driver";
    EXPECT_NE(dynamic_cast<rt::SdlDeviceSink*>(&system.sink()), nullptr);
    EXPECT_TRUE(system.mixer().hasChannels()) << "the playing sound goes on on the device";
    clock.advance(50);
    EXPECT_FALSE(system.sink().drained()) << "the device is fed";
    channel->stop();
    std::filesystem::remove(file);
}

TEST(SoundSystemDevice, WithoutADeviceLaterTheNullSinkStays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::test::DebugCapture debug;
    rt::VirtualClock clock;
    rt::SoundSystem system(clock, nullptr);
    // A failed connection leaves the null sink in place and the system usable, with one debug
    // line.
    system.connectDevice();
    EXPECT_TRUE(system.silent());
    EXPECT_NE(dynamic_cast<rt::NullSoundSink*>(&system.sink()), nullptr);
    EXPECT_EQ(debug.lines().size(), 1u);
}

TEST(SoundSystemDevice, AmbientModeIsRecorded) {
    rt::VirtualClock clock;
    rt::SoundSystem system(clock, nullptr);
    // Media is the mode before anything is set.
    EXPECT_EQ(system.playbackMode(), rt::PlaybackMode::Media);
    system.setPlaybackMode(rt::PlaybackMode::Ambient);
    EXPECT_EQ(system.playbackMode(), rt::PlaybackMode::Ambient);
}

class SoundSystemIdle : public SoundFixture {};

TEST_F(SoundSystemIdle, LeavesTheClockAloneWhileNothingPlays) {
    auto sound = constantSound(441, 0.5f);
    sound->play();
    // The sound lasts 10 ms, so by 100 ms it is over and the mixer must have cancelled its tick. A
    // tick left behind would show as a due time.
    clock.advance(100);
    EXPECT_FALSE(clock.nextDueTime().has_value()) << "no ticks while nothing plays";
    sound->play();
    // Playing again has to restart the ticks that stopped when the mixer ran empty.
    EXPECT_TRUE(clock.nextDueTime().has_value());
}

} // namespace
