// PNG and JPEG in and out of BitmapData.
#pragma once

#include "runtime/display/BitmapData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// Decodes a PNG or JPEG (told apart by their signatures); null and a debug line for anything else.
std::shared_ptr<BitmapData> decodeImage(const std::vector<uint8_t>& bytes);

// Encodes as PNG with alpha; empty on failure (a disposed bitmap).
std::vector<uint8_t> encodePng(const BitmapData& bitmap);
// Encodes premultiplied pixels (stride in pixels) as PNG.
std::vector<uint8_t> encodePng(const uint32_t* pixels, int width, int height, int stride);
// Encodes as JPEG at quality 1..100 (clamped); transparency is dropped.
std::vector<uint8_t> encodeJpeg(const BitmapData& bitmap, int quality = 80);

} // namespace rt
