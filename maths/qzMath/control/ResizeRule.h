// How a layout piece of the common tool screen follows the stage: stretched by as much as the stage
// differs from the design size, or kept at its distance from the right or bottom edge.
#pragma once

#include "runtime/core/Rectangle.h"

#include <optional>
#include <string_view>

namespace qzMath::control {

inline constexpr std::string_view EXPAND_UP_DOWN = "up_down";
inline constexpr std::string_view EXPAND_LEFT_RIGHT = "left_right";
inline constexpr std::string_view ALIGN_RIGHT = "right";
inline constexpr std::string_view ALIGN_BOTTOM = "bottom";
inline constexpr std::string_view ALIGN_BOTTOM_RIGHT = "bottom_right";

// The properties a resize writes; the ones it leaves alone stay empty.
struct Resized {
    std::optional<double> x, y, width, height;
};

// bound: the piece's stage bounds taken at the design size; stage: the current stage size. Any other
// mode, or an empty one, leaves its properties alone.
Resized resizeFor(const rt::Rectangle& bound, std::string_view expand, std::string_view align,
                  double stageWidth, double stageHeight);

} // namespace qzMath::control
