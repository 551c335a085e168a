#include "runtime/core/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace rt {

std::string shortestDecimal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        return "0";
    }
    // The largest double in fixed notation has 309 integer digits; the smallest subnormal needs
    // 1074 fractional digits and a sign, "0." and the digits fit well within 1100.
    std::array<char, 1100> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc{}) {
        return "NaN";
    }
    return std::string(buffer.data(), end);
}

} // namespace rt
