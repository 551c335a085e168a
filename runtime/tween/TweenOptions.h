// How a tween runs: delay, easing and callbacks.
#pragma once

#include "runtime/tween/Easing.h"

#include <functional>

namespace rt {

struct TweenOptions {
    double delay{0}; // seconds
    Ease ease{easing::defaultEase};
    std::function<void()> onUpdate{};   // after every update of the values
    std::function<void()> onComplete{}; // once, after the end values are set; never for a stopped tween
};

} // namespace rt
