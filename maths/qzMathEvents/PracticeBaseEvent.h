// The practice screens' notifications, each with an optional payload.
#pragma once

#include "runtime/core/Event.h"

#include <any>
#include <string>

namespace qzMathEvents {

// Listeners register under one of the type strings below, so each string has to stay distinct, or
// one notification would also reach the listeners of another.
class PracticeBaseEvent : public rt::Event {
public:
    static constexpr const char* CLOSE_DRAFT = "pbe_close_draft";
    static constexpr const char* SWITCH_FULL_SCREEN = "pbe_switch_full_screen";
    static constexpr const char* MIN_SCREEN = "pbe_min_screen";
    static constexpr const char* INSTRUCTION = "pbe_instruction";
    static constexpr const char* CLOSE = "pbe_close";
    static constexpr const char* SELECT_MENU = "pbe_select_menu";
    static constexpr const char* CHECK_ANSWER = "pbe_check_answer";
    static constexpr const char* SHOW_INFO = "pbe_show_info";
    static constexpr const char* HIDE_INFO = "pbe_hide_info";
    static constexpr const char* NEXT_QUESTION = "pbe_next_question";
    static constexpr const char* CLOSE_OK = "pbe_close_ok";
    static constexpr const char* CHECK_ANSWER_FINISH = "pbe_check_answer_finish";

    // The payload is moved into param; without one, param stays empty. Bubbling and cancelling are
    // off unless asked for.
    explicit PracticeBaseEvent(std::string type, std::any payload = {}, bool bubbles = false,
                               bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), param(std::move(payload)) {}

    // A reader must name the exact type the sender stored, since std::any_cast does not convert
    // between types.
    std::any param;
};

} // namespace qzMathEvents
