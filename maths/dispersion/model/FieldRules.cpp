// The statistics fields' text rules; see FieldRules.h.
#include "maths/dispersion/model/FieldRules.h"

#include "runtime/core/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dispersion {

// Digits are parsed by hand into a double, and a single non-digit makes the whole result
// not-a-number. clampedDigits combines the other two functions: it parses, clamps and prints
// again.
double digitsValue(std::string_view text) {
    double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::numeric_limits<double>::quiet_NaN();
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string shownNumber(double value) { return rt::shortestDecimal(value); }

std::string clampedDigits(std::string_view text, double lowest, double highest) {
    if (text.empty()) return {};
    const double value = digitsValue(text);
    if (std::isnan(value)) return std::string(text); // no digits to clamp
    // With bounds 5 and 100, "003" parses to 3 and comes back as "5".
    return shownNumber(std::clamp(value, lowest, highest));
}

} // namespace dispersion
