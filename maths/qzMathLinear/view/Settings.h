// The tool's settings record: the four layers' visibility ("area", "points", "dir", "equation")
// followed by the side menu's keys and values, and the key-by-key comparison the reset button makes.
#pragma once

#include "maths/qzMathLinear/view/Menu.h"

#include <optional>
#include <string>

namespace qzMathLinear {

using LinearSettings = MenuSettings;

// The first key, in the order of current's keyList, whose value differs from the reference's (a
// key the reference lacks differs); none when all agree.
std::optional<std::string> firstDifference(const LinearSettings& current, const LinearSettings& reference);

} // namespace qzMathLinear
