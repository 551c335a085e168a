#include "platform/common/ShellContext.h"

#include <algorithm>

namespace shell {

rt::Rectangle visibleStageArea(double screenWidth, double screenHeight) {
    constexpr double designWidth = 1024, designHeight = 768;
    if (!(screenWidth > 0) || !(screenHeight > 0)) return {0, 0, designWidth, designHeight};
    double width = std::max(designWidth, screenWidth * designHeight / screenHeight);
    return {-(width - designWidth) / 2, 0, width, designHeight};
}

} // namespace shell
