// A notification offered to the modules for the end of a bank's exit.
#pragma once

#include "runtime/core/Event.h"

namespace qzPhysicsEvents {

class Sim1_3Event : public rt::Event {
public:
    static constexpr const char* OUT_BANK_FINISH = "sim1_3_out_bank_finish";

    explicit Sim1_3Event(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}
};

} // namespace qzPhysicsEvents
