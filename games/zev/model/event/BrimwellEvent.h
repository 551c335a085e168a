// The suite's event with a free payload, and the table of the suite's event-type names.
#pragma once

#include "runtime/core/Event.h"

#include <any>
#include <string>

namespace zev {

class BrimwellEvent : public rt::Event {
public:
    // The type and payload are taken by value and moved in, so a caller can hand over a temporary
    // without a copy. With the type alone the payload is an empty std::any and the event neither
    // bubbles nor can be cancelled.
    explicit BrimwellEvent(std::string type, std::any data = {}, bool bubbles = false,
                           bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), m_data(std::move(data)) {}

    // Empty when the event carries nothing.
    const std::any& data() const { return m_data; }
    // The reference is to the event's own payload, so a listener that assigns through it changes
    // what later readers of the same event object see.
    std::any& data() { return m_data; }

    // The text is not always the constant's name in lower case: EVENT_SAVE_PAINTER_WORK is
    // "save_painter" and EVENT_RECORD_WORK is "record_kid_work". Code that spells a type by hand
    // can therefore miss it.
    static constexpr const char* EVENT_OPEN_PREV_ITEM = "open_prev_item";
    static constexpr const char* EVENT_LOAD_ITEM = "load_item";
    static constexpr const char* EVENT_CLOSE_ITEM = "close_item";
    static constexpr const char* EVENT_EXIT_GAME = "exit_game";
    static constexpr const char* EVENT_EXIT_DRAWINGBOARD = "exit_drawingboard";
    static constexpr const char* EVENT_REMOVE_VO = "remove_vo";
    static constexpr const char* EVENT_DELETE_FILE_SUCCESS = "delete_file_success";
    static constexpr const char* EVENT_DELETE_FILE_FAIL = "delete_file_fail";
    static constexpr const char* EVENT_WRITE_FILE_SUCCESS = "write_file_success";
    static constexpr const char* EVENT_WRITE_FILE_FAIL = "write_file_fail";
    static constexpr const char* EVENT_BACKUP_FILE_SUCCESS = "backup_file_success";
    static constexpr const char* EVENT_BACKUP_FILE_FAIL = "backup_file_fail";
    static constexpr const char* EVENT_UPDATE_WALLPAPER = "update_wallpaper";
    static constexpr const char* EVENT_SAVE_PAINTER_WORK = "save_painter";
    static constexpr const char* EVENT_SAVE_DRAWING_WORK = "save_drawing";
    static constexpr const char* EVENT_SAVE_ECARD_WORK = "save_ecard";
    static constexpr const char* EVENT_RECORD_PLAYED_TASKS = "record_played_tasks";
    static constexpr const char* EVENT_PLAYED_TASKS_PAINTER = "played_tasks_painter";
    static constexpr const char* EVENT_RECORD_WORK = "record_kid_work";

private:
    // Reading needs std::any_cast with the exact stored type: a string literal is held as const
    // char*, not std::string.
    std::any m_data;
};

} // namespace zev
