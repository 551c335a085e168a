// The sliders' notification: the value may have changed, or a drag of the knob has ended.
#pragma once

#include "runtime/core/Event.h"

namespace qzPhysicsEvents {

class ScrollBarEvent : public rt::Event {
public:
    static constexpr const char* SCROLL = "sbe_scroll";
    static constexpr const char* SCROLL_FINISH = "sbe_scroll_finish";

    explicit ScrollBarEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

} // namespace qzPhysicsEvents
