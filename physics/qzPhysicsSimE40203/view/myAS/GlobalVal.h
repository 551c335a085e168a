// The drawing pieces' constants.
#pragma once

#include <cstdint>

namespace qzPhysicsSimE40203::GlobalVal {

inline constexpr int TimerCount = 75;  // ticks of one arrow animation
inline constexpr double TickMs = 25;   // the time between two ticks
inline constexpr double D = 150;       // width of an arrow whose fraction is 1
inline constexpr int ArrowHeight = 40; // largest height of an arrow head
inline constexpr double AppendF = 0.5; // extra width of the head's base, a fraction of the shaft's
inline constexpr double AppendMinWidth = 20;
inline constexpr std::uint32_t IncidentColor = 0x00007F;
inline constexpr std::uint32_t ReflectedColor = 0x8FBF00;
inline constexpr std::uint32_t TransmittedColor = 0x37C7BF;

} // namespace qzPhysicsSimE40203::GlobalVal
