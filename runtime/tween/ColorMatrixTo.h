// The end matrix of a colour-matrix tween: identity, greyscale or a colourise towards a colour.
#pragma once

#include <array>
#include <cstdint>

namespace rt {

class ColorMatrixTo {
public:
    using Matrix = std::array<double, 20>;

    ColorMatrixTo() = default;
    static ColorMatrixTo identity() { return {}; }
    // Luminance-weighted colourise: each output channel becomes (1 - amount) of itself plus amount
    // times the luminance (0.3086 r + 0.6094 g + 0.0820 b) scaled by the colour's channel / 255.
    static ColorMatrixTo colorize(uint32_t rgb, double amount);
    // The luminance in every channel: colourise with white at amount 1.
    static ColorMatrixTo greyscale() { return colorize(0xFFFFFF, 1); }

    const Matrix& matrix() const { return m_matrix; }

private:
    explicit ColorMatrixTo(const Matrix& m) : m_matrix(m) {}

    Matrix m_matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

} // namespace rt
