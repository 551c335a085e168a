// The law panels' notification: it bubbles, cannot be cancelled and carries the panels' flags.
#pragma once

#include "runtime/core/Event.h"

#include <string>

namespace qzPhysicsSimE10205 {

class MyEvent : public rt::Event {
public:
    static constexpr const char* LAW1CONCHANGED = "law1conchanged";
    static constexpr const char* LAW2CONCHANGED = "law2conchanged";

    explicit MyEvent(std::string type) : rt::Event(std::move(type), true, false) {}

    std::string toString() const {
        const auto flag = [](bool b) { return b ? "true" : "false"; };
        return std::string("[MyEvent type=\"") + type() + "\" showSemiA=" + flag(showSemiA) +
               " showSemiB=" + flag(showSemiB) + " showCenter=" + flag(showCenter) + "]";
    }

    bool showSemiA{false};
    bool showSemiB{false};
    bool showCenter{false};
    bool playSound_flag{false};
};

} // namespace qzPhysicsSimE10205
