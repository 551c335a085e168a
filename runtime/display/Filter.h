// Filters as data on a display object; the renderer applies them.
#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

// 4 x 5 matrix over (r, g, b, a, 1); offsets are on the 0..255 scale.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    bool operator==(const ColorMatrixFilter&) const = default;
};

struct GlowFilter {
    uint32_t color{0xFF0000};
    double alpha{1};
    double blurX{6};
    double blurY{6};
    double strength{2};
    int quality{1};
    bool inner{false};
    bool knockout{false};
    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX{4};
    double blurY{4};
    int quality{1};
    bool operator==(const BlurFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, BlurFilter>;
using FilterList = std::vector<Filter>;

} // namespace rt
