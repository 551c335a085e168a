// Sums the playing channels into interleaved stereo blocks, applies the global volume and clamps
// every sample to -1..1.
#pragma once

#include "runtime/sound/SoundTransform.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class SoundChannel;

class SoundMixer {
public:
    void add(std::shared_ptr<SoundChannel> channel);
    // Stops every channel and generated stream; none of them completes.
    void stopAll();
    bool hasChannels() const { return !m_channels.empty(); }
    std::size_t channelCount() const { return m_channels.size(); }

    const SoundTransform& soundTransform() const { return m_transform; }
    void setSoundTransform(const SoundTransform& transform) { m_transform = transform; }
    double volume() const { return m_transform.volume; }
    void setVolume(double volume) { m_transform.volume = volume; }

    // Writes `frames` frames (2 floats each) to `out`, then sends the completions of this block.
    void mix(float* out, std::size_t frames);

private:
    std::vector<std::shared_ptr<SoundChannel>> m_channels;
    std::vector<std::shared_ptr<SoundChannel>> m_ended;
    SoundTransform m_transform;
    bool m_mixing{false};
};

} // namespace rt
