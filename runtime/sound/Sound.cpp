/*
 * Creates sounds and starts their playback. fromBytes() decodes a whole file into one immutable
 * frame buffer, which the sound and its channels share, so a channel can outlive the sound. A
 * generated sound has no buffer; its channel holds the sound itself and asks it for blocks. play()
 * builds the matching channel and hands it to the current sound system.
 */
#include "runtime/sound/Sound.h"

#include "runtime/core/Debug.h"
#include "runtime/sound/AudioFormat.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundDecoder.h"
#include "runtime/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace rt {

std::shared_ptr<Sound> Sound::fromBytes(std::vector<std::uint8_t> bytes) {
    Result<DecodedSound> decoded = decodeSound(bytes);
    if (!decoded) {
        debug("sound: cannot decode " + std::to_string(bytes.size()) + " bytes: " + decoded.error());
        return nullptr;
    }
    if (!decoded->warning.empty())
        debug("sound: decoding stopped early, keeping what was read: " + decoded->warning);
    return std::make_shared<Sound>(std::make_shared<const std::vector<float>>(std::move(decoded->frames)),
                                   false);
}

std::shared_ptr<Sound> Sound::generated() { return std::make_shared<Sound>(nullptr, true); }

Sound::Sound(std::shared_ptr<const std::vector<float>> frames, bool generated)
    : m_frames(std::move(frames)), m_generated(generated) {}

double Sound::length() const { return static_cast<double>(frameCount()) / kFramesPerMs; }

std::size_t Sound::extract(float* target, std::size_t frames, std::size_t startFrame) const {
    std::size_t total = frameCount();
    // Checked before the subtraction below, which would wrap around for a start past the end.
    if (!target || startFrame >= total) return 0;
    std::size_t n = std::min(frames, total - startFrame);
    std::memcpy(target, m_frames->data() + 2 * startFrame, n * 2 * sizeof(float));
    return n;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    SoundSystem* system = SoundSystem::current();
    if (!system) {
        debug("sound: no sound system installed, nothing plays");
        return nullptr;
    }
    std::shared_ptr<SoundChannel> channel;
    if (m_generated) {
        // shared_from_this() needs the sound to be owned by a shared_ptr already, as fromBytes()
        // and generated() ensure.
        channel =
            std::make_shared<SoundChannel>(std::static_pointer_cast<Sound>(shared_from_this()), transform);
    } else {
        double start = std::isfinite(startMs) && startMs > 0 ? startMs : 0;
        // Limited while still a double, since converting a huge value to an integer is undefined.
        // 1000 ms gives frame 44100; in a sound of 30000 frames it becomes 30000, and the channel
        // ends without playing.
        auto startFrame =
            static_cast<std::size_t>(std::min(start * kFramesPerMs, static_cast<double>(frameCount())));
        // The channel dereferences its buffer, so a sound without frames passes an empty one.
        auto frames = m_frames ? m_frames : std::make_shared<const std::vector<float>>();
        channel = std::make_shared<SoundChannel>(frames, startFrame, std::max(loops, 1), transform);
    }
    system->start(channel);
    return channel;
}

} // namespace rt
