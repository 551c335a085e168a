#include "runtime/sound/NullSoundSink.h"

#include "runtime/sound/AudioFormat.h"

#include <cmath>

namespace rt {

void NullSoundSink::wake(double nowMs) {
    // Time spent silent is not owed: the sink counts on from where it paused.
    m_originMs = nowMs - static_cast<double>(m_written) * 1000.0 / kMixRate;
}

std::size_t NullSoundSink::framesWanted(double nowMs) {
    double due = std::floor((nowMs - m_originMs) * kMixRate / 1000.0 + 1e-6);
    if (!(due > static_cast<double>(m_written))) return 0;
    return static_cast<std::size_t>(due - static_cast<double>(m_written));
}

void NullSoundSink::write(const float* frames, std::size_t count) {
    if (m_recording) m_recorded.insert(m_recorded.end(), frames, frames + 2 * count);
    m_written += count;
}

} // namespace rt
