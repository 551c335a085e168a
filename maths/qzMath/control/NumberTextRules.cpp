// The numeric entry fields' text rules; see NumberTextRules.h.
#include "maths/qzMath/control/NumberTextRules.h"

#include "runtime/core/DecimalText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace qzMath::control {

std::string enDashToMinus(std::string_view text) {
    // Cuts the dash by its byte length, since it takes three bytes in UTF-8. A dash further in
    // stays and makes the text unreadable.
    if (text.starts_with(kEnDash)) return "-" + std::string(text.substr(kEnDash.size()));
    return std::string(text);
}

bool isReadableNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    int digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    // Needing a digit refuses "", "-" and "."; signs such as "+3" and exponents such as "1e5" have
    // already failed in the loop.
    return digits > 0 && points <= 1;
}

double readNumber(std::string_view text) {
    if (text.empty()) return 0;
    // Checked first because strtod would accept a readable start such as "12" in "12-3" and ignore
    // the rest.
    if (!isReadableNumber(text)) return std::numeric_limits<double>::quiet_NaN();
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    return std::strtod(owned.c_str(), nullptr);
}

std::string numberText(double value) {
    if (std::isnan(value)) return {};
    std::string text = rt::shortestDecimal(value);
    if (text.starts_with('-')) return std::string(kEnDash) + text.substr(1);
    return text;
}

} // namespace qzMath::control
