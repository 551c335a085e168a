// The layout arithmetic of ResizeObj; see ResizeRule.h.
#include "maths/qzMath/control/ResizeRule.h"

#include "maths/qzMath/Config.h"

namespace qzMath::control {

// expand and align work independently, so one piece can do both. On a stage 100 wider than the
// design, a "left_right" piece 300 wide becomes 400, and a "right" piece at x 700 moves to 800.
Resized resizeFor(const rt::Rectangle& bound, std::string_view expand, std::string_view align,
                  double stageWidth, double stageHeight) {
    Resized out;
    if (expand == EXPAND_UP_DOWN) out.height = stageHeight - (Config::height - bound.height);
    if (expand == EXPAND_LEFT_RIGHT) out.width = stageWidth - (Config::width - bound.width);
    if (align == ALIGN_RIGHT || align == ALIGN_BOTTOM_RIGHT) out.x = stageWidth - (Config::width - bound.x);
    if (align == ALIGN_BOTTOM || align == ALIGN_BOTTOM_RIGHT)
        out.y = stageHeight - (Config::height - bound.y);
    return out;
}

} // namespace qzMath::control
