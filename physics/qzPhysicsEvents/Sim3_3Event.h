// A rotation notification offered to the modules.
#pragma once

#include "runtime/core/Event.h"

namespace qzPhysicsEvents {

// Carries nothing but its type string, which tells the two rotation notifications apart; by
// default it neither bubbles nor can be cancelled.
class Sim3_3Event : public rt::Event {
public:
    static constexpr const char* ROTATE_OBJECT = "se_rotate_object";
    static constexpr const char* ROTATE_OBJECT_FINISH = "se_rotate_object_finish";

    explicit Sim3_3Event(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

} // namespace qzPhysicsEvents
