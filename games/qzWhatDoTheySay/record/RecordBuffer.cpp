/*
 * Fills fixed-size chunks one after another and reads them back as duplicated left and right
 * values from a position the caller keeps.
 */
#include "games/qzWhatDoTheySay/record/RecordBuffer.h"

#include <algorithm>

namespace qzWhatDoTheySay {

void RecordBuffer::append(const float* samples, std::size_t count) {
    while (count > 0) {
        const std::size_t offset = m_size % kChunkSamples;
        // At 16384 samples with one chunk held, the offset is 0 and a second chunk is added.
        if (offset == 0 && m_size / kChunkSamples == m_chunks.size())
            m_chunks.push_back(std::make_unique<float[]>(kChunkSamples));
        // A block may straddle chunks: at size 16000, 1000 samples go in as 384 and then 616.
        const std::size_t take = std::min(count, kChunkSamples - offset);
        std::copy_n(samples, take, m_chunks[m_size / kChunkSamples].get() + offset);
        m_size += take;
        samples += take;
        count -= take;
    }
}

void RecordBuffer::clear() {
    m_chunks.clear();
    m_size = 0;
}

std::size_t feedStereoBlock(const RecordBuffer& buffer, std::size_t& position, std::vector<float>& out) {
    // Comparing first keeps the unsigned subtraction from wrapping.
    const std::size_t frames = position < buffer.size() ? std::min(kFeedFrames, buffer.size() - position) : 0;
    out.reserve(out.size() + frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float sample = buffer.at(position + i);
        out.push_back(sample);
        out.push_back(sample);
    }
    position += frames;
    return frames;
}

} // namespace qzWhatDoTheySay
