/*
 * Maps colours through a multiplier and an offset per channel, in double precision until apply
 * rounds and packs the result. Transforms can be merged with concat first, so a chain costs one
 * apply per colour.
 */
#include "runtime/core/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Rounds halves away from zero, so 5 * 0.5 gives 3. Clamping comes before the cast because
// converting a negative double to an unsigned type is undefined.
uint32_t channel(uint32_t v, double mul, double off) {
    double r = std::round(v * mul + off);
    return static_cast<uint32_t>(std::clamp(r, 0.0, 255.0));
}
} // namespace

ColorTransform ColorTransform::solid(uint32_t rgb) {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
    t.redOffset = (rgb >> 16) & 0xFF;
    t.greenOffset = (rgb >> 8) & 0xFF;
    t.blueOffset = rgb & 0xFF;
    return t;
}

// Follows from (c * m1 + o1) * m2 + o2 = c * (m1 * m2) + (o1 * m2 + o2). Nothing is clamped in
// between: 200 doubled and then halved stays 200, while two separate apply calls give 255 and then
// 128.
ColorTransform ColorTransform::concat(const ColorTransform& o) const {
    ColorTransform t;
    t.redMultiplier = redMultiplier * o.redMultiplier;
    t.greenMultiplier = greenMultiplier * o.greenMultiplier;
    t.blueMultiplier = blueMultiplier * o.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * o.alphaMultiplier;
    t.redOffset = redOffset * o.redMultiplier + o.redOffset;
    t.greenOffset = greenOffset * o.greenMultiplier + o.greenOffset;
    t.blueOffset = blueOffset * o.blueMultiplier + o.blueOffset;
    t.alphaOffset = alphaOffset * o.alphaMultiplier + o.alphaOffset;
    return t;
}

// Compares doubles exactly, so a product that misses 1 by a rounding error is no identity.
bool ColorTransform::isIdentity() const { return *this == ColorTransform{}; }

uint32_t ColorTransform::apply(uint32_t argb) const {
    uint32_t a = channel((argb >> 24) & 0xFF, alphaMultiplier, alphaOffset);
    uint32_t r = channel((argb >> 16) & 0xFF, redMultiplier, redOffset);
    uint32_t g = channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset);
    uint32_t b = channel(argb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace rt
