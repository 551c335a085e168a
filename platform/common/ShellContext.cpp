/*
 * Widens the design area to the screen's proportions, keeping its height and centre.
 */
#include "platform/common/ShellContext.h"

#include "runtime/core/DesignSize.h"

#include <algorithm>

namespace shell {

rt::Rectangle visibleStageArea(double screenWidth, double screenHeight) {
    if (!(screenWidth > 0) || !(screenHeight > 0)) return {0, 0, rt::kDesignWidth, rt::kDesignHeight};
    // 1920 x 1080 gives width 1365.3 and x -170.7; narrower screens keep the design width.
    double width = std::max(rt::kDesignWidth, screenWidth * rt::kDesignHeight / screenHeight);
    return {-(width - rt::kDesignWidth) / 2, 0, width, rt::kDesignHeight};
}

} // namespace shell
