// Plays one sound of the module's library at a variable rate and volume through a generated sound
// stream, block by block: pitch and tempo follow the rate together, and each block takes the rate
// and volume in force when the stream asks for it. It can loop the sound without a gap.
#pragma once

#include "physics/qzPhysicsSimE10404/components/VarispeedBlock.h"
#include "runtime/core/ListenerOwner.h"

#include <memory>
#include <string>

namespace rt {
class SampleDataEvent;
class Sound;
class SoundChannel;
} // namespace rt

namespace qzPhysicsSimE10404::components {

class VarispeedSound : public rt::ListenerOwner {
public:
    // The sound under assetName in the shared name space; rate and volume are kept as given. Without
    // such a sound the player stays silent and play() does nothing.
    explicit VarispeedSound(const std::string& assetName, bool loop = true, double rate = 1,
                            double volume = 1);
    // A player over any decoded frames of the given length (tests, the bench).
    VarispeedSound(FrameSource source, double lengthFrames, bool loop = true, double rate = 1,
                   double volume = 1);
    ~VarispeedSound() override;
    VarispeedSound(const VarispeedSound&) = delete;
    VarispeedSound& operator=(const VarispeedSound&) = delete;

    // A new stream from the current position; nothing while playing.
    void play();
    // Silences the stream and drops it; the position stays.
    void stop();

    double rate() const { return m_settings.rate; }
    // Below MIN_RATE becomes MIN_RATE.
    void setRate(double value);
    double volume() const { return m_settings.volume; }
    // Below 0 becomes 0; no upper limit.
    void setVolume(double value);
    double length() const { return m_length; }
    double position() const { return m_position; }
    bool isPlaying() const { return m_isPlaying; }
    const std::shared_ptr<rt::SoundChannel>& channel() const { return m_channel; }

    // Fills the next block; the stream's request runs this.
    void sampleDataHandler(rt::SampleDataEvent& event);

    static constexpr double MIN_RATE = 0.1;

private:
    // Detaches from the stream; silences it unless its last block should still be heard.
    void release(bool silence);

    FrameSource m_source;
    std::shared_ptr<rt::Sound> m_mp3;
    std::shared_ptr<rt::Sound> m_sound;
    std::shared_ptr<rt::SoundChannel> m_channel;
    BlockWriter m_writer;
    BlockSettings m_settings;
    double m_position{0};
    double m_length{0};
    bool m_isPlaying{false};
};

} // namespace qzPhysicsSimE10404::components
