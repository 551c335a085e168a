/*
 * Carries mixed sound to the sink through a chain of clock callbacks that ends once no channel is
 * left and the sink has drained. Starting a channel on an idle system wakes the sink and schedules
 * the first tick; each tick pumps blocks, then schedules the next or puts the sink to sleep. A
 * nonzero m_tick marks the chain as running, which start, connectDevice and the destructor depend
 * on. The installed system is one process-wide pointer that owns nothing.
 */
#include "runtime/sound/SoundSystem.h"

#include "runtime/core/Debug.h"
#include "runtime/sound/Microphone.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SdlDeviceSink.h"
#include "runtime/sound/SdlMicrophoneSource.h"
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace rt {

namespace {
constexpr std::size_t kChunkFrames = 1024;

SoundSystem*& installedSystem() {
    static SoundSystem* system = nullptr;
    return system;
}
} // namespace

SoundSystem::SoundSystem(Clock& clock, std::unique_ptr<SoundSink> sink)
    : m_clock(clock), m_sink(sink ? std::move(sink) : std::make_unique<NullSoundSink>()),
      m_block(kChunkFrames * 2) {}

SoundSystem::~SoundSystem() {
    // The pending callback captures this, so it must not outlive the system.
    if (m_tick) m_clock.cancel(m_tick);
    m_mixer.stopAll();
    if (installedSystem() == this) installedSystem() = nullptr;
}

std::unique_ptr<SoundSystem> SoundSystem::openDevice(Clock& clock) {
    auto system = std::make_unique<SoundSystem>(clock, std::make_unique<NullSoundSink>());
    system->connectDevice();
    return system;
}

void SoundSystem::connectDevice() {
    std::string error;
    auto device = SdlDeviceSink::open(error);
    if (!device) {
        debug("sound: no sound device (" + error + "), running silently");
        m_silent = true;
        return;
    }
    m_silent = false;
    // A running chain does not pass through the wake in start again, so the new device is woken
    // here; on an idle system the next start does it.
    if (m_tick) device->wake(m_clock.now());
    m_sink = std::move(device);
    setMicrophoneSource(SdlMicrophoneSource::findDefault());
}

void SoundSystem::start(std::shared_ptr<SoundChannel> channel) {
    if (!channel) return;
    bool wasIdle = m_tick == 0;
    m_mixer.add(std::move(channel));
    if (wasIdle) {
        m_sink->wake(m_clock.now());
        schedule();
    }
}

void SoundSystem::schedule() {
    // m_tick stays set while the tick runs, so a channel started by a listener does not start a
    // second chain of ticks.
    m_tick = m_clock.callLater(kTickMs, [this] {
        pump();
        // Frames already written may still wait in the sink after the last channel has gone, so
        // ticks go on, mixing silence, until it drains.
        if (m_mixer.hasChannels() || !m_sink->drained()) {
            schedule();
        } else {
            m_tick = 0;
            m_sink->sleep();
        }
    });
}

void SoundSystem::pump() {
    std::size_t wanted = m_sink->framesWanted(m_clock.now());
    while (wanted > 0) {
        // m_block holds 1024 frames, so a larger request is split: 2500 goes out as 1024, 1024 and
        // 452.
        std::size_t n = std::min(wanted, kChunkFrames);
        m_mixer.mix(m_block.data(), n);
        m_sink->write(m_block.data(), n);
        wanted -= n;
    }
}

void SoundSystem::setMicrophoneSource(std::shared_ptr<MicrophoneSource> source) {
    m_microphoneSource = std::move(source);
    // The cached microphone was built on the previous source; the next microphone() call makes one
    // on the new source.
    m_microphone.reset();
}

std::shared_ptr<Microphone> SoundSystem::microphone() {
    if (!m_microphone && m_microphoneSource)
        m_microphone = std::make_shared<Microphone>(m_clock, m_microphoneSource);
    return m_microphone;
}

SoundSystem* SoundSystem::current() { return installedSystem(); }
void SoundSystem::install(SoundSystem* system) { installedSystem() = system; }

} // namespace rt
