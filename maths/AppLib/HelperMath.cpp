/*
 * Pure calculations whose results depend only on their arguments; random values come in as
 * parameters, so every result can be reproduced.
 */
#include "maths/AppLib/HelperMath.h"

#include "runtime/core/DecimalText.h"

#include <cmath>

namespace AppLib::HelperMath {

int random(int lower, int upper, double r) {
    if (lower == upper) return lower;
    // Widening before the subtraction avoids int overflow for far-apart bounds. For 1 to 3, r
    // below 0.25 gives 1, below 0.75 gives 2, and the rest 3.
    const double v = r * (static_cast<double>(upper) - lower) + lower;
    return static_cast<int>(std::floor(v + 0.5));
}

std::string formatNumber(const std::string& text, int n) {
    const auto point = text.rfind('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty()) whole = "0";
    std::string digits;
    // "12.345" with n 2 gives "12.34", and "7" gives "7.00". The characters are copied unchecked.
    for (int i = 0; i < n; ++i)
        digits += static_cast<std::size_t>(i) < fraction.size() ? fraction[static_cast<std::size_t>(i)] : '0';
    return whole + "." + digits;
}

double formatNumber2(double value, int n, bool nearest) {
    if (!std::isfinite(value)) return 0;
    const double f = std::pow(10.0, n);
    double m = std::fabs(value) * f * (1 + 1e-12);
    // Past 2^52 a double holds no fraction: the value is its own cut.
    if (!std::isfinite(m) || m >= 4503599627370496.0) return value;
    // 1.005 with 2 decimals is scaled to just under 100.5; the nudge lifts it over, so it becomes
    // 101 and the result 1.01.
    if (nearest) m = std::floor(m + 0.5);
    m = std::trunc(m);
    // Without this, -0.001 cut to 2 decimals would come out as negative zero.
    if (m == 0) return 0;
    return value < 0 ? -m / f : m / f;
}

double angle(double x1, double y1, double x2, double y2, bool radians) {
    const double a = std::atan2(y2 - y1, x2 - x1);
    if (radians) return a;
    double degrees = a * 180 / M_PI;
    // atan2 gives -90 for a target straight toward negative y, which becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

std::string improveRequestUrl(const std::string& address, double r) {
    return address + (address.find('?') == std::string::npos ? "?" : "&") + rt::shortestDecimal(r);
}

std::vector<std::pair<double, double>> dashes(double length, double dash, double gap) {
    std::vector<std::pair<double, double>> out;
    if (!std::isfinite(length) || !std::isfinite(dash) || !std::isfinite(gap) || length < 0) return out;
    if (gap <= 0) return {{0, length}};
    double d = 0;
    // Length 10, dash 3, gap 2 gives 0-3, 5-8 and the zero-length 10-10. A negative dash counts as
    // 0, and the positive gap moves d forward.
    while (d <= length) {
        const double from = d;
        d = std::fmin(d + std::fmax(dash, 0.0), length);
        out.emplace_back(from, d);
        d += gap;
    }
    return out;
}

} // namespace AppLib::HelperMath
