// One block of the varispeed player, free of any stream: extracts the source frames the block needs
// into one reused buffer and resamples them by linear interpolation at a rate and a volume, looping
// to the source's start or ending there.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace qzPhysicsSimE10404::components {

// Output frames per block: about 69.7 ms at 44.1 kHz.
constexpr std::size_t BLOCK_SIZE = 3072;

// Copies up to `frames` stereo frames (two floats each) of the decoded source from `startFrame` on
// into target; gives how many it copied.
using FrameSource = std::function<std::size_t(float* target, std::size_t frames, std::size_t startFrame)>;

struct BlockSettings {
    double rate{1};   // source frames per output frame; above 0
    double volume{1}; // factor on every sample
    bool loop{true};
};

struct BlockOutcome {
    std::size_t frames{0}; // output frames appended
    bool ended{false};     // the source ended without looping; the position is back at 0
};

class BlockWriter {
public:
    // Appends one block to out (interleaved left, right) from the source at position and moves the
    // position on by the source frames the block consumed.
    BlockOutcome supply(const FrameSource& source, double& position, const BlockSettings& settings,
                        std::vector<float>& out);

private:
    std::size_t extract(const FrameSource& source, std::size_t frames, std::size_t startFrame);
    // Writes n frames from buffer position t on, t growing by the rate.
    void write(std::size_t n, double t, const BlockSettings& settings, std::vector<float>& out);

    std::vector<float> m_target;
    std::size_t m_got{0};
};

} // namespace qzPhysicsSimE10404::components
