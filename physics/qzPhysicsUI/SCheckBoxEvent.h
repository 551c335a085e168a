// The check box's notification, sent on every write of its state.
#pragma once

#include "runtime/core/Event.h"

namespace qzPhysicsUI {

class SCheckBoxEvent : public rt::Event {
public:
    static constexpr const char* CHANGE = "cb_change";

    explicit SCheckBoxEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

} // namespace qzPhysicsUI
