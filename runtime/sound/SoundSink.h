// Where mixed blocks go: the sound device, or a null sink that follows the clock.
#pragma once

#include <cstddef>

namespace rt {

class SoundSink {
public:
    virtual ~SoundSink() = default;

    // Called when sound starts after a silent pause, and when it pauses again.
    virtual void wake(double nowMs) {}
    virtual void sleep() {}
    // How many frames the sink takes now; the sound system mixes exactly that many.
    virtual std::size_t framesWanted(double nowMs) = 0;
    // Takes interleaved stereo frames.
    virtual void write(const float* frames, std::size_t count) = 0;
    // True when nothing written is still waiting to be heard.
    virtual bool drained() const { return true; }
};

} // namespace rt
