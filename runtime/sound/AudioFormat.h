// The one sample format inside the sound system: 32-bit float stereo frames at 44.1 kHz.
#pragma once

#include <cstddef>

namespace rt {

inline constexpr int kMixRate = 44100;
inline constexpr double kFramesPerMs = kMixRate / 1000.0;

// A generated stream's listener writes between these many frames per request; fewer than the
// minimum marks the stream's last block.
inline constexpr std::size_t kStreamBlockMinFrames = 2048;
inline constexpr std::size_t kStreamBlockMaxFrames = 8192;

} // namespace rt
