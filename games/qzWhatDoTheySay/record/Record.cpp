/*
 * Collects microphone samples into a memory buffer and plays them back by answering a generated
 * stream's requests from that buffer. Capture and playback exclude each other: starting one first
 * stops the other, so the buffer is not filled and read at once. A playback that runs to its end
 * resets the clip and calls the owner's callback, while one that is stopped does neither.
 */
#include "games/qzWhatDoTheySay/record/Record.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/Microphone.h"
#include "runtime/sound/SampleDataEvent.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundSystem.h"

namespace qzWhatDoTheySay {

Record::Record(std::shared_ptr<rt::MovieClip> roleMc, std::function<void()> playOver)
    : m_roleMc(std::move(roleMc)), m_playOver(std::move(playOver)) {}

// The listeners hold a bare pointer to this object, so both activities end before its members go.
Record::~Record() {
    stopMicRecording();
    stopPlaySound();
}

void Record::startMicRecording() {
    if (m_isRecording) return;
    // Playback must stop before the buffer it reads from is cleared below.
    stopPlaySound();
    auto microphone = rt::Microphone::getMicrophone();
    // Leaving here keeps the previous capture, since the buffer has not been cleared yet.
    if (!microphone) {
        rt::debug("record: no microphone, nothing is captured");
        return;
    }
    microphone->setSilenceLevel(kSilenceLevel, kSilenceTimeoutMs);
    microphone->setRate(kRateKhz);
    microphone->setUseEchoSuppression(true);
    microphone->setGain(kGain);
    m_microphone = microphone;
    m_isRecording = true;
    m_buffer.clear();
    m_readPosition = 0;
    m_captureListener = m_microphone->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, *this,
                                                       [this](rt::Event& e) { capture(e); });
}

void Record::capture(rt::Event& event) {
    if (auto* samples = dynamic_cast<rt::SampleDataEvent*>(&event))
        m_buffer.append(samples->data().data(), samples->data().size());
}

void Record::stopMicRecording() {
    // The held microphone marks a running capture, so a repeated call returns here.
    if (!m_microphone) return;
    m_isRecording = false;
    m_microphone->removeEventListener(m_captureListener);
    m_captureListener = 0;
    m_microphone.reset();
}

void Record::PlayRecordSound() {
    stopMicRecording();
    stopPlaySound();
    m_stream = rt::Sound::generated();
    m_readPosition = 0;
    m_stream->addEventListener(rt::SampleDataEvent::SAMPLE_DATA, *this, [this](rt::Event& e) { feed(e); });
    if (auto* system = rt::SoundSystem::current()) {
        // Has to precede play(), or it would silence the new playback too.
        system->mixer().stopAll();
        system->mixer().setVolume(1);
    }
    m_channel = m_stream->play();
    // No channel means no completion event: the stream is dropped and the callback does not run.
    if (!m_channel) {
        m_stream.reset();
        return;
    }
    m_channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, *this,
                                [this](rt::Event&) { playbackEnded(); });
}

void Record::feed(rt::Event& event) {
    if (auto* request = dynamic_cast<rt::SampleDataEvent*>(&event))
        feedStereoBlock(m_buffer, m_readPosition, request->data());
}

void Record::playbackEnded() {
    // Held until the end of this call: the channel that ended is still sending its completion.
    auto channel = std::move(m_channel);
    auto stream = std::move(m_stream);
    // Both members are already empty here, so isPlaying() is false when the callback runs, and the
    // callback may start a new playback.
    if (channel) channel->removeListenersOf(*this);
    if (stream) stream->removeListenersOf(*this);
    if (m_roleMc) m_roleMc->gotoAndStop(1);
    if (m_playOver) m_playOver();
}

void Record::stopPlaySound() {
    if (m_channel) {
        m_channel->stop();
        m_channel->removeListenersOf(*this);
        m_channel.reset();
    }
    if (m_stream) {
        m_stream->removeListenersOf(*this);
        m_stream.reset();
    }
}

} // namespace qzWhatDoTheySay
