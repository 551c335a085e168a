// The statistics tool's whole-number fields as texts: what the digits spell, the shown form of a
// number and the clamp of the random-data menu's fields.
#pragma once

#include <string>
#include <string_view>

namespace dispersion {

// The number the text spells: empty is 0, digits their value, anything else not-a-number.
double digitsValue(std::string_view text);
// The shortest decimal form of a number (leading zeros gone: "0050" reads as 50 and shows "50").
std::string shownNumber(double value);
// The digits held within [lowest, highest] and shown in shortest form; an empty text stays empty.
std::string clampedDigits(std::string_view text, double lowest, double highest);

} // namespace dispersion
