// The text rules of the graphing tools' numeric entry fields: what a commit accepts as a number,
// how a text reads as one and how a number is shown (negative numbers with an en dash).
#pragma once

#include <string>
#include <string_view>

namespace qzMath::control {

// The en dash that stands for the minus sign in a shown number.
inline constexpr std::string_view kEnDash = "\xE2\x80\x93";

// The text with a leading en dash replaced by "-".
std::string enDashToMinus(std::string_view text);
// An optional leading "-", then digits with at most one point and at least one digit ("-.5", "5.").
bool isReadableNumber(std::string_view text);
// Empty reads as 0, a readable text as its number, anything else as not-a-number. No en dash rule.
double readNumber(std::string_view text);
// Empty for not-a-number; otherwise the shortest decimal form, a leading "-" shown as the en dash.
std::string numberText(double value);

} // namespace qzMath::control
