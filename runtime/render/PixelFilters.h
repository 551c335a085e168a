// Pixel operations on premultiplied buffers: colour transforms, the colour matrix, blur and glow.
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/display/Filter.h"
#include "runtime/render/PixelBuffer.h"

namespace rt {

// Applies the transform to the unpremultiplied colour of every pixel.
void applyColorTransform(const PixelBuffer& buffer, const ColorTransform& ct);
// Applies the 4 x 5 matrix to the unpremultiplied colour of every pixel, clamping each channel.
void applyColorMatrix(const PixelBuffer& buffer, const ColorMatrixFilter& filter);
// Box blur of every channel; scale converts the filter's pixels into the buffer's pixels.
void applyBlur(const PixelBuffer& buffer, const BlurFilter& filter, double scale);
void applyGlow(const PixelBuffer& buffer, const GlowFilter& filter, double scale);
void applyFilter(const PixelBuffer& buffer, const Filter& filter, double scale);

// How far the filters reach beyond the content, in buffer pixels (blur radius times passes).
int filterReach(const FilterList& filters, double scale, bool horizontal);

} // namespace rt
