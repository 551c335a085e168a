// A microphone for tests: samples pushed in are delivered as if captured, while started.
#pragma once

#include "runtime/sound/MicrophoneSource.h"

namespace rt {

class FakeMicrophoneSource : public MicrophoneSource {
public:
    std::string name() const override { return "fake microphone"; }
    bool start(int sampleRate) override;
    void stop() override { m_started = false; }
    void read(std::vector<float>& out) override;

    // Queues samples; they are dropped when capture is not running, as a device's would be.
    void push(const std::vector<float>& samples);
    bool started() const { return m_started; }
    int sampleRate() const { return m_sampleRate; }
    int startCount() const { return m_startCount; }

private:
    std::vector<float> m_pending;
    bool m_started{false};
    int m_sampleRate{0};
    int m_startCount{0};
};

} // namespace rt
