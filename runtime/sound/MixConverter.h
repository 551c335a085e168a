// Converts a sound's frames, a block at a time, to the mix format: mono is copied to both sides,
// more than two channels keep the first two, other rates are interpolated linearly. Converting block
// by block keeps only the output and a few source frames in memory, whatever the source's rate.
#pragma once

#include <cstddef>
#include <vector>

namespace rt {

class MixConverter {
public:
    // `channels` at least 1, `rate` in Hz above 0.
    MixConverter(int channels, int rate);

    // Adds `frames` interleaved source frames.
    void push(const float* samples, std::size_t frames);
    // The frames the output holds once the frames pushed so far are converted.
    std::size_t projectedFrames() const;
    // Converts what waited for the source's end; the interleaved stereo frames at the mix rate.
    std::vector<float> finish();

private:
    void emitUpTo(std::size_t outFrames, std::size_t sourceFrames);

    std::size_t m_channels;
    bool m_sameRate;
    double m_step;               // source frames per output frame
    std::vector<float> m_source; // stereo source frames from m_base on, still needed
    std::size_t m_base{0};
    std::size_t m_pushed{0};
    std::vector<float> m_out;
};

} // namespace rt
