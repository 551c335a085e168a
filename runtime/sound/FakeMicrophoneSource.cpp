/*
 * Queues pushed samples until read() appends them to the caller's vector and empties the queue;
 * samples queued before a stop() are still delivered afterwards.
 */
#include "runtime/sound/FakeMicrophoneSource.h"

namespace rt {

bool FakeMicrophoneSource::start(int sampleRate) {
    m_started = true;
    m_sampleRate = sampleRate;
    ++m_startCount;
    return true;
}

void FakeMicrophoneSource::read(std::vector<float>& out) {
    out.insert(out.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

void FakeMicrophoneSource::push(const std::vector<float>& samples) {
    if (m_started) m_pending.insert(m_pending.end(), samples.begin(), samples.end());
}

} // namespace rt
