// Numbers as the screens print them: the shortest decimal that reads back as the same double.
#pragma once

#include <string>

namespace rt {

// Fixed notation, never an exponent: no trailing zeros, no point for a whole number, -0 as "0"
// (0.000411, 1.7, 99.88, 100). NaN gives "NaN", infinities "Infinity" and "-Infinity".
std::string shortestDecimal(double value);

} // namespace rt
