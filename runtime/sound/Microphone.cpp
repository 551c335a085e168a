/*
 * Turns what a capture source delivers into "sampleData" events. The first listener starts the
 * source and a timed poll; a poll schedules the next one, reads the source, applies the gain and
 * dispatches the block. When the last listener goes, the task is cancelled and the source stopped.
 * m_capturing is set only after a successful start, and keeps starts and stops paired.
 */
#include "runtime/sound/Microphone.h"

#include "runtime/core/Debug.h"
#include "runtime/sound/MicrophoneSource.h"
#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/SoundSystem.h"

#include <cmath>
#include <string>

namespace rt {

namespace {
int hzForKhz(int kHz) {
    switch (kHz) {
    case 5:
        return 5512;
    case 8:
        return 8000;
    case 11:
        return 11025;
    case 16:
        return 16000;
    case 22:
        return 22050;
    case 44:
        return 44100;
    case 48:
        return 48000;
    default:
        return 0;
    }
}
} // namespace

bool Microphone::isSupported() { return getMicrophone() != nullptr; }

std::shared_ptr<Microphone> Microphone::getMicrophone() {
    SoundSystem* system = SoundSystem::current();
    return system ? system->microphone() : nullptr;
}

Microphone::Microphone(Clock& clock, std::shared_ptr<MicrophoneSource> source)
    : m_clock(clock), m_source(std::move(source)) {}

Microphone::~Microphone() {
    if (m_pollTask) m_clock.cancel(m_pollTask);
    if (m_capturing) m_source->stop();
}

std::string Microphone::name() const { return m_source ? m_source->name() : std::string(); }

int Microphone::sampleRate() const { return hzForKhz(m_rateKhz); }

void Microphone::setRate(int kHz) {
    if (hzForKhz(kHz) == 0) {
        debug("microphone: unsupported rate " + std::to_string(kHz) + " kHz, keeping " +
              std::to_string(m_rateKhz));
        return;
    }
    if (kHz == m_rateKhz) return;
    m_rateKhz = kHz;
    // The source takes its rate only in start(), so a running capture is restarted to pick up the
    // new one.
    if (m_capturing) {
        stopCapture();
        startCapture();
    }
}

void Microphone::setGain(double gain) {
    // A NaN would pass the clamp below, since both comparisons with it are false.
    if (!std::isfinite(gain)) return;
    m_gain = gain < 0 ? 0 : gain > 100 ? 100 : gain;
}

void Microphone::setSilenceLevel(double level, int timeoutMs) {
    if (std::isfinite(level)) m_silenceLevel = level < 0 ? 0 : level > 100 ? 100 : level;
    if (timeoutMs >= 0) m_silenceTimeout = timeoutMs;
}

void Microphone::listenersChanged(const std::string& type) {
    if (type != SampleDataEvent::SAMPLE_DATA) return;
    bool wanted = hasEventListener(type);
    if (wanted && !m_capturing) startCapture();
    if (!wanted && m_capturing) stopCapture();
}

void Microphone::startCapture() {
    // A refused start leaves m_capturing false, so the next change of "sampleData" listeners tries
    // again.
    if (!m_source || !m_source->start(sampleRate())) return;
    m_capturing = true;
    m_pollTask = m_clock.callLater(kPollMs, [this] { poll(); });
}

void Microphone::stopCapture() {
    if (m_pollTask) m_clock.cancel(m_pollTask);
    m_pollTask = 0;
    m_capturing = false;
    m_source->stop();
}

void Microphone::poll() {
    if (!m_capturing) return;
    // Scheduled before the dispatch, so that a listener which ends capture cancels this task
    // through stopCapture().
    m_pollTask = m_clock.callLater(kPollMs, [this] { poll(); });
    m_block.clear();
    m_source->read(m_block);
    if (m_block.empty()) return;
    auto factor = static_cast<float>(m_gain / 50.0);
    if (factor != 1.0f)
        for (float& s : m_block)
            s *= factor;
    // The position is the count before this block: with 320 samples delivered, a block of 160
    // reports 320 and leaves m_delivered at 480. Stopping does not reset the count.
    std::uint64_t position = m_delivered;
    m_delivered += m_block.size();
    // Keeps the microphone alive through the dispatch if a listener drops the last other
    // reference.
    auto keep = weak_from_this().lock();
    dispatchEvent(SampleDataEvent(position, m_block));
}

} // namespace rt
