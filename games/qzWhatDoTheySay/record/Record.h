// The voice recorder: captures the default microphone into memory as float samples and plays the
// capture back through a generated stereo stream at the capture's own rate (44.1 kHz). The samples
// stay in memory only; the next start discards them.
#pragma once

#include "games/qzWhatDoTheySay/record/RecordBuffer.h"
#include "runtime/core/EventDispatcher.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace rt {
class Microphone;
class MovieClip;
class Sound;
class SoundChannel;
} // namespace rt

namespace qzWhatDoTheySay {

class Record : public rt::ListenerOwner {
public:
    // Microphone settings of every capture: every level counts as sound, 44.1 kHz, gain 90 of 100.
    static constexpr double kSilenceLevel = 0;
    static constexpr int kSilenceTimeoutMs = 5000;
    static constexpr int kRateKhz = 44;
    static constexpr double kGain = 90;

    // roleMc goes to frame 1 and playOver runs when a playback ends; either may be empty.
    explicit Record(std::shared_ptr<rt::MovieClip> roleMc = nullptr, std::function<void()> playOver = {});
    ~Record() override;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // A new capture: ignored while one runs; with no microphone it does nothing (and says so).
    void startMicRecording();
    // Ends the capture and releases the microphone; without a microphone held it changes nothing.
    void stopMicRecording();
    // Stops the capture, all sound of the application and plays the capture from its start.
    void PlayRecordSound();
    void stopPlaySound();

    bool isRecording() const { return m_isRecording; }
    bool isPlaying() const { return m_channel != nullptr; }
    const RecordBuffer& buffer() const { return m_buffer; }

private:
    void capture(rt::Event& event);
    void feed(rt::Event& event);
    void playbackEnded();

    std::shared_ptr<rt::MovieClip> m_roleMc;
    std::function<void()> m_playOver;
    std::shared_ptr<rt::Microphone> m_microphone;
    rt::ListenerId m_captureListener{0};
    bool m_isRecording{false};
    RecordBuffer m_buffer;
    std::size_t m_readPosition{0};
    std::shared_ptr<rt::Sound> m_stream;
    std::shared_ptr<rt::SoundChannel> m_channel;
};

} // namespace qzWhatDoTheySay
