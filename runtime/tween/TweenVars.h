// What a tween animates: display properties and end values, and optionally a tint, colour offsets,
// a colour matrix and a glow filter.
#pragma once

#include "runtime/tween/ColorMatrixTo.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace rt {

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

struct PropValue {
    Prop prop;
    double value;
};

// Multipliers 1 - amount, red/green/blue offsets amount times the colour's channels; alpha untouched.
struct TintTo {
    uint32_t color{0};
    double amount{1};
};

// Red, green and blue offsets of the colour transform on the 0..255 scale; multipliers untouched.
struct ColorOffsetsTo {
    double red{0};
    double green{0};
    double blue{0};
};

// End values of a glow filter; an unset field keeps the filter's current value.
struct GlowTo {
    std::optional<uint32_t> color{};
    std::optional<double> alpha{};
    std::optional<double> blurX{};
    std::optional<double> blurY{};
    std::optional<double> strength{};
    std::optional<int> quality{}; // set when the tween starts, not animated
    bool removeAtEnd{false};
};

class TweenVars {
public:
    TweenVars() = default;
    TweenVars(std::initializer_list<PropValue> props) : m_props(props) {}

    TweenVars& tint(uint32_t color, double amount) {
        m_tint = TintTo{color, amount};
        return *this;
    }
    TweenVars& colorOffsets(double red, double green, double blue) {
        m_colorOffsets = ColorOffsetsTo{red, green, blue};
        return *this;
    }
    TweenVars& colorMatrix(const ColorMatrixTo& to) {
        m_colorMatrix = to;
        return *this;
    }
    TweenVars& glow(const GlowTo& to) {
        m_glow = to;
        return *this;
    }

    const std::vector<PropValue>& props() const { return m_props; }
    const std::optional<TintTo>& tint() const { return m_tint; }
    const std::optional<ColorOffsetsTo>& colorOffsets() const { return m_colorOffsets; }
    const std::optional<ColorMatrixTo>& colorMatrix() const { return m_colorMatrix; }
    const std::optional<GlowTo>& glow() const { return m_glow; }

private:
    std::vector<PropValue> m_props;
    std::optional<TintTo> m_tint;
    std::optional<ColorOffsetsTo> m_colorOffsets;
    std::optional<ColorMatrixTo> m_colorMatrix;
    std::optional<GlowTo> m_glow;
};

} // namespace rt
