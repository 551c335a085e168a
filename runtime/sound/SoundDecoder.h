// Decodes sound files in memory (WAV, Ogg Vorbis, MP3 and the other formats libsndfile reads) into
// the mix format, resampling and up-mixing as needed.
#pragma once

#include "runtime/core/Result.h"
#include "runtime/sound/AudioFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// The sample rates sound files have; a file that claims another is refused.
inline constexpr int kMinSoundRate = 4000;
inline constexpr int kMaxSoundRate = 192000;
// The longest sound decoded: ten minutes at the mix rate (about 212 MB of frames).
inline constexpr std::size_t kMaxSoundFrames = 600 * static_cast<std::size_t>(kMixRate);

struct DecodedSound {
    std::vector<float> frames; // interleaved stereo at the mix rate
    std::string warning;       // why decoding stopped early, keeping what came before; empty if it did not
};

// Fails for bytes that are no sound file, a rate outside kMinSoundRate..kMaxSoundRate, no channels,
// or more than `maxFrames` frames at the mix rate.
Result<DecodedSound> decodeSound(const std::vector<std::uint8_t>& bytes,
                                 std::size_t maxFrames = kMaxSoundFrames);

} // namespace rt
