// What a select button sends when it becomes selected (or at every change when it toggles).
#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace qzMathEvents {

class SelectButtonEvent : public rt::Event {
public:
    static constexpr const char* SELECT = "sbe_select";

    explicit SelectButtonEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

} // namespace qzMathEvents
