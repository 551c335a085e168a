// One playing sound: its position, live volume and pan, stop, and "soundComplete" when it ends on
// its own. The mixer renders it; a stopped channel never completes.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/sound/SoundTransform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class Sound;

class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    // A channel over decoded frames, starting at `startFrame`, playing `plays` times.
    SoundChannel(std::shared_ptr<const std::vector<float>> frames, std::size_t startFrame, int plays,
                 SoundTransform transform);
    // A channel that asks the generated sound for its blocks.
    SoundChannel(std::shared_ptr<Sound> stream, SoundTransform transform);

    // Milliseconds into the sound (a stream: since it started).
    double position() const;
    bool playing() const { return m_state == State::Playing; }
    void stop();

    const SoundTransform& soundTransform() const { return m_transform; }
    void setSoundTransform(const SoundTransform& transform) { m_transform = transform; }
    double volume() const { return m_transform.volume; }
    void setVolume(double volume) { m_transform.volume = volume; }

private:
    friend class SoundMixer;
    enum class State { Playing, Ended, Notified, Stopped };

    // Adds up to `frames` frames into the interleaved accumulator; stops adding when the sound ends.
    void render(float* accumulator, std::size_t frames);
    void renderFrames(float* accumulator, std::size_t frames);
    void renderStream(float* accumulator, std::size_t frames);
    void requestBlock();
    // Sends "soundComplete" when the channel ended on its own and nobody stopped it since.
    void notifyIfEnded();

    State m_state{State::Playing};
    SoundTransform m_transform;
    std::shared_ptr<const std::vector<float>> m_frames;
    std::size_t m_loopStart{0};
    std::size_t m_cursor{0};
    int m_playsLeft{1};
    std::shared_ptr<Sound> m_stream;
    std::vector<float> m_block;
    std::vector<float> m_nextBlock;
    std::size_t m_blockRead{0};
    std::uint64_t m_framesSupplied{0};
    std::uint64_t m_framesPlayed{0};
    bool m_lastBlock{false};
};

} // namespace rt
