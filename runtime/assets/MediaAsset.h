// Media that a library declares by name: bitmaps, sounds and fonts, held as the file's bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using Bytes = std::vector<std::uint8_t>;

struct MediaAsset {
    std::string name;
    std::string file; // the path as the library gave it
    std::shared_ptr<const Bytes> bytes;
};

struct BitmapAsset : MediaAsset {};
struct SoundAsset : MediaAsset {};

struct FontAsset : MediaAsset {
    std::string family;
    bool bold{false};
    bool italic{false};
};

} // namespace rt
