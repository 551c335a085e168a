// The values one tween animates on its target: start values captured when the tween starts, end
// values from its vars, and the writing of the values in between. Each channel can be taken over
// by a later tween of the same target.
#pragma once

#include "runtime/display/Filter.h"
#include "runtime/tween/TweenVars.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

class DisplayObject;

class TweenChannels {
public:
    // One bit per property (Prop's value), then the colour and filter channels.
    static constexpr uint32_t ColorMultipliers = 1u << 8;
    static constexpr uint32_t ColorOffsets = 1u << 9;
    static constexpr uint32_t ColorMatrix = 1u << 10;
    static constexpr uint32_t Glow = 1u << 11;
    static constexpr uint32_t bit(Prop p) { return 1u << static_cast<uint32_t>(p); }

    TweenChannels() = default;
    // Drops end values that are not numbers, with a debug line.
    explicit TweenChannels(const TweenVars& vars);

    uint32_t mask() const;
    // Reads the start values; adds a colour-matrix or glow filter that the target lacks.
    void capture(DisplayObject& target);
    // Writes the values at eased progress e; atEnd writes the exact end values.
    void render(DisplayObject& target, double e, bool atEnd) const;
    // Removes the glow filter when the vars asked for it.
    void finish(DisplayObject& target) const;
    void drop(uint32_t channels);

private:
    using Rgb = std::array<double, 3>;
    struct PropTrack {
        Prop prop;
        double from;
        double to;
    };

    std::vector<PropTrack> m_props;
    std::optional<Rgb> m_multipliersTo;
    std::optional<Rgb> m_offsetsTo;
    Rgb m_multipliersFrom{1, 1, 1};
    Rgb m_offsetsFrom{0, 0, 0};
    std::optional<ColorMatrixFilter> m_matrixTo;
    ColorMatrixFilter m_matrixFrom;
    std::optional<GlowTo> m_glowAsked;
    GlowFilter m_glowFrom;
    GlowFilter m_glowTo;
};

} // namespace rt
