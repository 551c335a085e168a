// Draws dashed lines into a vector drawing with its current line style.
#pragma once

#include "runtime/core/Point.h"
#include "runtime/display/Graphics.h"

#include <optional>

namespace qzPhysicsUI {

class DrawTool {
public:
    // Dashes and gaps alternate from the start toward the end, the last dash cut at the length;
    // length -1 means the distance between the points. Nothing is drawn without a target or a
    // point, or with a dash or gap of 0 or less.
    static void drawDotLine(rt::Graphics* target, std::optional<rt::Point> start,
                            std::optional<rt::Point> end, double dashLength = 5, double gapLength = 5,
                            int length = -1);
};

} // namespace qzPhysicsUI
