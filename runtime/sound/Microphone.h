// The microphone: captures while something listens to "sampleData" and delivers mono float blocks
// on the main thread. No microphone is a normal state: getMicrophone() then gives null.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class MicrophoneSource;

class Microphone : public EventDispatcher {
public:
    static constexpr double kPollMs = 20;

    static bool isSupported();
    // The current sound system's microphone, or null.
    static std::shared_ptr<Microphone> getMicrophone();

    Microphone(Clock& clock, std::shared_ptr<MicrophoneSource> source);
    ~Microphone() override;

    std::string name() const;
    bool capturing() const { return m_capturing; }

    // Rate in kHz: 5, 8, 11, 16, 22, 44 or 48; other values keep the rate and write a debug line.
    int rate() const { return m_rateKhz; }
    void setRate(int kHz);
    int sampleRate() const;
    // 0 to 100; 50 leaves samples unchanged, 0 silences, 100 doubles them.
    double gain() const { return m_gain; }
    void setGain(double gain);
    // Kept for callers; the capture devices here have no activity detection or echo suppression.
    double silenceLevel() const { return m_silenceLevel; }
    int silenceTimeout() const { return m_silenceTimeout; }
    void setSilenceLevel(double level, int timeoutMs = -1);
    bool useEchoSuppression() const { return m_echoSuppression; }
    void setUseEchoSuppression(bool on) { m_echoSuppression = on; }

    // Delivers what the device captured since the last poll.
    void poll();

protected:
    void listenersChanged(const std::string& type) override;

private:
    void startCapture();
    void stopCapture();

    Clock& m_clock;
    std::shared_ptr<MicrophoneSource> m_source;
    std::vector<float> m_block;
    std::uint64_t m_delivered{0};
    TaskId m_pollTask{0};
    bool m_capturing{false};
    int m_rateKhz{8};
    double m_gain{50};
    double m_silenceLevel{10};
    int m_silenceTimeout{2000};
    bool m_echoSuppression{false};
};

} // namespace rt
