// A sink without a device: takes the frames that correspond to the clock time passed while sound
// plays, and can record them for tests.
#pragma once

#include "runtime/sound/SoundSink.h"

#include <cstdint>
#include <vector>

namespace rt {

class NullSoundSink : public SoundSink {
public:
    void wake(double nowMs) override;
    std::size_t framesWanted(double nowMs) override;
    void write(const float* frames, std::size_t count) override;

    void setRecording(bool on) { m_recording = on; }
    // Interleaved stereo frames written while recording was on.
    const std::vector<float>& recorded() const { return m_recorded; }
    void clearRecording() { m_recorded.clear(); }
    std::uint64_t framesWritten() const { return m_written; }

private:
    double m_originMs{0};
    std::uint64_t m_written{0};
    bool m_recording{false};
    std::vector<float> m_recorded;
};

} // namespace rt
