// The two 13-second sequences of the control rods as tables: what each step changes, on which
// targets, from and to which second after the press. The document builds its timelines from them.
#pragma once

#include "Edition.h"

#include <array>
#include <span>
#include <string_view>

namespace qzPhysicsSimP0401 {

inline constexpr double RODS_UP_Y = 394;
inline constexpr double RODS_DOWN_Y = 460;
inline constexpr unsigned WATER_TINT = 0x0099FF;
inline constexpr double WATER_TINT_DOWN = 0.6;
inline constexpr double WATER_ALPHA = 0.9;
// The seconds of init()'s return to the start.
inline constexpr double RETURN_SECONDS = 0.5;
// The stage rate between an add and the host's init().
inline constexpr double ADDED_FRAME_RATE = 24;

enum class Change {
    Y,         // vertical position to value
    TintAlpha, // tint WATER_TINT at amount value and alpha WATER_ALPHA
    Alpha,     // alpha to value
    Caption,   // the caption of the state reached, then enable() the control button
    Turbine,   // the turbine stops (value 0) or plays (value 1)
};

struct Step {
    double from;
    double to;
    Change change;
    double value;
    std::span<const std::string_view> targets;
};

inline constexpr std::array<std::string_view, 2> RODS{"rods", "rods2"};
inline constexpr std::array<std::string_view, 3> WATER{"water1", "water2", "water3"};
inline constexpr std::array<std::string_view, 4> STEAM{"s1ani", "blueball", "s2ani", "s3ani"};
inline constexpr std::array<std::string_view, 1> FLASHLIGHT{"flashlight"};
inline constexpr std::array<std::string_view, 1> CONTROL{"btn_control"};
inline constexpr std::array<std::string_view, 1> TURBINE{"turbine"};
inline constexpr std::array<std::string_view, 1> STOP_PANEL{"stopText"};
inline constexpr std::array<std::string_view, 1> START_PANEL{"startText"};

inline constexpr std::array<Step, 7> RODS_DOWN_STEPS{{
    {0, 6, Change::Y, RODS_DOWN_Y, RODS},
    {1, 13, Change::TintAlpha, WATER_TINT_DOWN, WATER},
    {1, 13, Change::Alpha, 0, STEAM},
    {1, 7, Change::Alpha, 0, FLASHLIGHT},
    {6, 6, Change::Caption, 0, CONTROL},
    {6, 6, Change::Turbine, 0, TURBINE},
    {6, 7, Change::Alpha, 1, STOP_PANEL},
}};

inline constexpr std::array<Step, 7> RODS_UP_STEPS{{
    {0, 6, Change::Y, RODS_UP_Y, RODS},
    {1, 13, Change::TintAlpha, 0, WATER},
    {1, 13, Change::Alpha, 1, STEAM},
    {7, 13, Change::Alpha, 1, FLASHLIGHT},
    {6, 6, Change::Caption, 0, CONTROL},
    {6, 6, Change::Turbine, 1, TURBINE},
    {6, 7, Change::Alpha, 1, START_PANEL},
}};

// The clips that stopAllMovingMC() stops and upMode() plays, in their order.
inline constexpr std::array<std::string_view, 14> MOVING_CLIPS{
    "redball", "greenball", "blueball", "s1stay",     "s1ani", "s2stay", "s2ani",
    "s3stay",  "s3ani",     "s1anire",  "flashlight", "wp1",   "wp2",    "turbine"};
inline constexpr std::array<std::string_view, 10> RUNNING_CLIPS{
    "redball", "greenball", "blueball", "s1ani", "s2ani", "s3ani", "flashlight", "wp1", "wp2", "turbine"};

} // namespace qzPhysicsSimP0401
