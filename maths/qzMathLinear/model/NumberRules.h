// The linear tool's number texts and field arithmetic: the menu's shown form of a number, the
// one-decimal cut of a committed entry and the arrow keys' 0.5 steps.
#pragma once

#include <string>

namespace qzMathLinear {

// Plain decimal (never an exponent), a negative number led by an en dash, everything after the
// second decimal cut off without rounding: 2.349 -> "2.34", 7.000000000000001 -> "7.00", -0 -> "0".
std::string formatNum(double x);
// A committed entry: its plain decimal text cut toward zero to one decimal (0.25 -> 0.2).
double cutToOneDecimal(double x);
// The nearest multiple of 0.5 above (Up) or below (Down); a multiple moves by 0.5. NaN stays NaN.
double stepUp(double x);
double stepDown(double x);

} // namespace qzMathLinear
