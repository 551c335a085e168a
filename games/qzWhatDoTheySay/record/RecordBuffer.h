// The recording buffer: mono 32-bit float samples in capture order, kept in fixed chunks so that
// appending never moves the samples already held, and the feed that plays them as stereo blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace qzWhatDoTheySay {

class RecordBuffer {
public:
    static constexpr std::size_t kChunkSamples = 16384;

    void append(const float* samples, std::size_t count);
    void clear();

    std::size_t size() const { return m_size; }
    std::size_t byteSize() const { return m_size * sizeof(float); }
    // The sample at index (below size()); its address stays put while the buffer grows.
    const float& at(std::size_t index) const {
        return m_chunks[index / kChunkSamples][index % kChunkSamples];
    }

private:
    std::vector<std::unique_ptr<float[]>> m_chunks;
    std::size_t m_size{0};
};

// Frames in one answer to a stream's request.
constexpr std::size_t kFeedFrames = 8192;

// Appends up to kFeedFrames stereo frames to out, from the buffer's samples at position on, each
// sample as the left and the right value; moves position past them and returns the frames written
// (0 once the buffer has been played out).
std::size_t feedStereoBlock(const RecordBuffer& buffer, std::size_t& position, std::vector<float>& out);

} // namespace qzWhatDoTheySay
