// The rules of the tool's number fields as plain functions: the arrow keys' steps with the value a
// field refuses, the clamping of a typed number, and the characters a field takes.
#pragma once

#include <optional>
#include <string>

namespace qzMathExpLog {

struct FieldRule {
    double minimum{0};
    double maximum{0};
    double step{1};
    // The value a commit refuses and the arrow keys step over; none when every value in range is valid.
    std::optional<double> invalid;
};

// The base a: 0.1 to 10 in steps of 0.5, never 1.
inline const FieldRule BASE_RULE{0.1, 10, 0.5, 1.0};
// A curve's k: -10 to 10 in steps of 1; 0 is refused only under k·f(x) and f(k·x).
inline const FieldRule K_RULE{-10, 10, 1, std::nullopt};

// One arrow step up or down: the value plus or minus the step, cut toward zero to one decimal, held
// in the range, and stepped once more when it lands on the invalid value (0.51 up gives 1.5, never
// the invalid 1). Not a number stays not a number.
double stepUp(double value, const FieldRule& rule);
double stepDown(double value, const FieldRule& rule);
// A typed number held in the range, never rounded.
double clampTyped(double value, const FieldRule& rule);
bool isInvalid(double value, const FieldRule& rule);
// The field's restrict pattern: digits, the point when allowed, the minus sign when the minimum is
// below 0.
std::string allowedCharacters(bool point, double minimum);

} // namespace qzMathExpLog
