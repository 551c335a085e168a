// A sound: decoded frames ready to play, or a generated stream that asks for its samples.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/sound/SoundTransform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class SoundChannel;

class Sound : public EventDispatcher {
public:
    // Decodes a sound file held in memory; null and a debug line when the data is not a sound.
    static std::shared_ptr<Sound> fromBytes(std::vector<std::uint8_t> bytes);
    // A generated stream: each play asks this object for blocks through "sampleData" events.
    static std::shared_ptr<Sound> generated();

    Sound(std::shared_ptr<const std::vector<float>> frames, bool generated);

    bool isGenerated() const { return m_generated; }
    std::size_t frameCount() const { return m_frames ? m_frames->size() / 2 : 0; }
    double length() const; // ms

    // Copies up to `frames` stereo frames (2 floats each) from `startFrame` on; returns how many.
    std::size_t extract(float* target, std::size_t frames, std::size_t startFrame) const;

    // Starts a channel on the current sound system at `startMs`. `loops` is how many times the sound
    // plays (0 and 1 play it once). Null when no sound system is installed.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});

private:
    std::shared_ptr<const std::vector<float>> m_frames;
    bool m_generated{false};
};

} // namespace rt
