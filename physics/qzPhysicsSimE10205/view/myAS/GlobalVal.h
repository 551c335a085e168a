// The module's constants.
#pragma once

#include "physics/qzPhysicsSimE10205/model/Orbit.h"

#include <cstdint>

namespace qzPhysicsSimE10205::GlobalVal {

inline constexpr int ConstA = qzPhysicsSimE10205::ConstA;
inline constexpr std::uint32_t LineColor = 0x9ED3FF; // the orbit line

} // namespace qzPhysicsSimE10205::GlobalVal
