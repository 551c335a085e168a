// Decodes sound files in memory (WAV, Ogg Vorbis, MP3 and the other formats libsndfile reads) into
// the mix format, resampling and up-mixing as needed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Interleaved stereo floats at the mix rate, or nothing with the reason in `error`.
std::optional<std::vector<float>> decodeSound(const std::vector<std::uint8_t>& bytes, std::string& error);

// Interleaved samples of `channels` channels at `rate` Hz to interleaved stereo at the mix rate:
// mono is copied to both sides, more than two channels keep the first two, other rates are
// interpolated linearly.
std::vector<float> toMixFormat(const std::vector<float>& samples, int channels, int rate);

} // namespace rt
