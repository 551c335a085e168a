// A laboratory notification that carries one object of any kind; offered to the modules.
#pragma once

#include "runtime/core/Event.h"

#include <any>

namespace qzPhysicsEvents {

// Pairs a type string with one value of any type, so a single event class serves all the
// notifications named here. The type string says which notification it is, and sender and receiver
// must agree on what param holds for it.
class LabEvent : public rt::Event {
public:
    static constexpr const char* RHEOSTAT_NODE_DRAG = "le_rheostat_node_drag";
    static constexpr const char* RHEOSTAT_NODE_CLICK = "le_rheostat_node_click";
    static constexpr const char* MAGNET_CLICK = "le_magnet_click";
    static constexpr const char* SWITCH_CLICK = "le_switch_click";
    static constexpr const char* SHOW_INFO = "le_show_info";
    static constexpr const char* HIDE_INFO = "le_hide_info";
    static constexpr const char* CHECK_DATA = "le_check_data";
    static constexpr const char* WRONG_DATA = "le_wrong_data";
    static constexpr const char* RIGHT_DATA = "le_right_data";
    static constexpr const char* FINISH_A_SET_DATA = "le_finish_a_set_data";
    static constexpr const char* FINISH_DATA = "le_finish_data";
    static constexpr const char* CAN_SHOW_DATA = "le_can_show_data";
    static constexpr const char* CANNOT_SHOW_DATA = "le_cannot_show_data";
    static constexpr const char* CLEAR_DATA = "le_clear_data";
    static constexpr const char* REFRESH_DATA_FOCUS = "le_refresh_data_focus";

    explicit LabEvent(std::string type, std::any payload = {}, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), param(std::move(payload)) {}

    // std::any_cast must name the exact type that was stored: a string literal goes in as const
    // char*, not as std::string. An event built without a payload holds an empty any, whose
    // has_value() is false.
    std::any param;
};

} // namespace qzPhysicsEvents
