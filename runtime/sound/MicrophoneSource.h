// A capture device behind the microphone: started at a sample rate, read on the main thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rt {

class MicrophoneSource {
public:
    virtual ~MicrophoneSource() = default;

    virtual std::string name() const = 0;
    // Starts capture at `sampleRate` Hz, mono; false when the device refuses.
    virtual bool start(int sampleRate) = 0;
    virtual void stop() = 0;
    // Appends the samples captured since the last read.
    virtual void read(std::vector<float>& out) = 0;
};

} // namespace rt
