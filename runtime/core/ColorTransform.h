// Per-channel multipliers and offsets applied to a colour: c' = clamp(c * mul + off, 0, 255).
#pragma once

#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier{1}, greenMultiplier{1}, blueMultiplier{1}, alphaMultiplier{1};
    double redOffset{0}, greenOffset{0}, blueOffset{0}, alphaOffset{0};

    // A flat colour: multipliers 0, offsets the colour's channels (alpha untouched).
    static ColorTransform solid(uint32_t rgb);
    // this applied first, then other.
    ColorTransform concat(const ColorTransform& other) const;
    bool isIdentity() const;
    // Applies to an unpremultiplied 0xAARRGGBB colour, clamping every channel.
    uint32_t apply(uint32_t argb) const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace rt
