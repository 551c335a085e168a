// Owns the mixer and its sink and moves mixed blocks to the sink on clock ticks while sound plays.
// The shell installs one on the device; tests make one with a null sink on a virtual clock.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundSink.h"

#include <memory>
#include <vector>

namespace rt {

class Microphone;
class MicrophoneSource;
class SoundChannel;

// How the program's sound shares the machine with other audio; desktops mix always.
enum class PlaybackMode { Media, Ambient };

class SoundSystem {
public:
    static constexpr double kTickMs = 10;

    SoundSystem(Clock& clock, std::unique_ptr<SoundSink> sink);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // The default device and microphone through SDL2; without a device, a silent null sink on the
    // clock and one debug line.
    static std::unique_ptr<SoundSystem> openDevice(Clock& clock);
    // The same on a running system: the device and microphone take over from the sink (sound that
    // plays goes on on the device); without a device the sink stays and one debug line says why.
    void connectDevice();

    SoundMixer& mixer() { return m_mixer; }
    SoundSink& sink() { return *m_sink; }
    Clock& clock() { return m_clock; }
    bool silent() const { return m_silent; }

    // Starts mixing a new channel; Sound::play calls it.
    void start(std::shared_ptr<SoundChannel> channel);
    // Mixes what the sink takes now; the repeating tick calls it.
    void pump();

    PlaybackMode playbackMode() const { return m_playbackMode; }
    void setPlaybackMode(PlaybackMode mode) { m_playbackMode = mode; }

    // The capture source behind Microphone::getMicrophone(); none means no microphone.
    void setMicrophoneSource(std::shared_ptr<MicrophoneSource> source);
    std::shared_ptr<Microphone> microphone();

    static SoundSystem* current();
    static void install(SoundSystem* system);

private:
    void schedule();

    Clock& m_clock;
    std::unique_ptr<SoundSink> m_sink;
    SoundMixer m_mixer;
    std::vector<float> m_block;
    TaskId m_tick{0};
    bool m_silent{false};
    PlaybackMode m_playbackMode{PlaybackMode::Media};
    std::shared_ptr<MicrophoneSource> m_microphoneSource;
    std::shared_ptr<Microphone> m_microphone;
};

// Installs a sound system for the lifetime of the scope and restores the previous one.
class SoundSystemScope {
public:
    explicit SoundSystemScope(SoundSystem& system) : m_previous(SoundSystem::current()) {
        SoundSystem::install(&system);
    }
    ~SoundSystemScope() { SoundSystem::install(m_previous); }
    SoundSystemScope(const SoundSystemScope&) = delete;
    SoundSystemScope& operator=(const SoundSystemScope&) = delete;

private:
    SoundSystem* m_previous;
};

} // namespace rt
