/*
 * Builds display text from numbers: clock times, durations with Chinese units, padded numbers and
 * numbers cut to a count of digits, along with two small string helpers. The functions keep no
 * state, so calls are independent of each other. The digit rounding prints the exact binary value
 * with many spare decimals, and uses those to find true halves and round them up, where printf
 * alone may round them down.
 */
#include "maths/qzMathUtils/StringManager.h"

#include "runtime/core/DecimalText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace qzMathUtils {

namespace {

constexpr const char* kHour = "\u5c0f\u65f6";
constexpr const char* kMinute = "\u5206\u949f";
constexpr const char* kSecond = "\u79d2";
// Decimals beyond those asked for that decide whether the exact value is a tie.
constexpr int kTieDigits = 40;
constexpr int kMostDecimals = 100;

// Pads to at least two characters; longer numbers are kept whole, so 100 hours shows as 100.
std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

// printf's fixed-point text: its rounding works on the exact binary value (the largest double has
// 309 whole digits, and at most kMostDecimals + kTieDigits decimals are asked for).
std::string printFixed(double magnitude, int decimals) {
    std::array<char, 512> buffer{};
    // At most 309 whole digits, a point and 140 decimals make 450 characters, which fits the
    // buffer.
    const int size = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, magnitude);
    return std::string(buffer.data(), static_cast<std::size_t>(std::clamp(size, 0, 511)));
}

// Fixed-point text of a magnitude with the decimals given; a value exactly halfway rounds up.
std::string fixedMagnitude(double magnitude, int decimals) {
    std::string digits = printFixed(magnitude, decimals + kTieDigits);
    const std::size_t cut = digits.size() - kTieDigits;
    // A tie is a 5 followed only by zeros. 0.125 at two decimals is one and gives 0.13. 1.005 is
    // stored slightly below its written value, so the digit here is 4 and printf's own rounding
    // gives 1.00.
    const bool tie = digits[cut] == '5' && digits.find_first_not_of('0', cut + 1) == std::string::npos;
    if (!tie) return printFixed(magnitude, decimals);
    digits.resize(cut);
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    // Add one in the last place kept, carrying through the nines.
    std::size_t at = digits.size();
    while (at > 0) {
        --at;
        if (digits[at] == '.') continue;
        if (digits[at] != '9') {
            ++digits[at];
            return digits;
        }
        digits[at] = '0';
    }
    // Reached only when every kept digit was a 9: 9.5 at no decimals leaves "9", which turns to
    // "0" and becomes "10".
    return "1" + digits;
}

} // namespace

// 3725 seconds give 1 hour, 2 minutes and 5 seconds: "01:02:05".
std::string StringManager::getCountFormatTime(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = (seconds - 3600 * hours) / 60;
    const int rest = seconds - 3600 * hours - 60 * minutes;
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
}

// Minutes are not carried into hours, so 3725 seconds read "62:05".
std::string StringManager::getCountFormatTime1(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// The hour part is dropped below 60 minutes, but the minutes are always written, even as 0 after a
// full hour.
std::string StringManager::getFormatTime1(int minutes) {
    const int hours = minutes / 60;
    const std::string hourText = hours >= 1 ? std::to_string(hours) + kHour : std::string();
    return hourText + std::to_string(minutes - 60 * hours) + kMinute;
}

// Zero hours and zero minutes are left out separately, so 3605 seconds read 1 hour 5 seconds; the
// seconds always stay.
std::string StringManager::getFormatTime2(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = (seconds - 3600 * hours) / 60;
    const int rest = seconds - 3600 * hours - 60 * minutes;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + kHour;
    if (minutes != 0) text += std::to_string(minutes) + kMinute;
    return text + std::to_string(rest) + kSecond;
}

std::string StringManager::getFormatTime3(int seconds) {
    const int minutes = seconds / 60;
    const std::string minuteText = minutes != 0 ? std::to_string(minutes) + kMinute : std::string();
    return minuteText + std::to_string(seconds - 60 * minutes) + kSecond;
}

// The sign and the decimal point count toward the length: 2.5 at length 5 gives "002.5". Longer
// text is not cut.
std::string StringManager::getFixLengthNumber(double number, int length) {
    std::string text = rt::shortestDecimal(number);
    if (static_cast<int>(text.size()) < length)
        text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
    return text;
}

std::string StringManager::getSpacingWord(int count) {
    return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string();
}

std::string StringManager::removeString(std::string_view text, std::string_view part) {
    // An empty part would match at the same place forever, so it must leave before the loop.
    if (part.empty()) return std::string(text);
    std::string out;
    std::size_t from = 0;
    // A single pass over the original text; a match formed by joining the remains is kept, so
    // removing "ab" from "aabb" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
        out.append(text.substr(from, at - from));
        from = at + part.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string StringManager::getSignificantNumber(double value, int digits) {
    if (!std::isfinite(value)) return rt::shortestDecimal(value);
    const double magnitude = std::abs(value);
    const std::string wholeText = rt::shortestDecimal(magnitude);
    const std::size_t point = wholeText.find('.');
    const std::string whole = wholeText.substr(0, point);
    // A whole part of 0 counts as no digits, so 0.126 at 2 digits keeps two decimals and gives
    // 0.13.
    const int wholeDigits = whole == "0" ? 0 : static_cast<int>(whole.size());
    if (wholeDigits >= digits) {
        // No decimals are left to show, so the value becomes a whole number, with whole digits
        // beyond the count kept. Halves go toward positive infinity: -12.5 at 2 digits has floor
        // -13, a difference of 0.5, and gives -12.
        double rounded = std::floor(value);
        if (value - rounded >= 0.5) rounded += 1;
        // Adding 0.0 turns a negative zero into a plain one.
        return rt::shortestDecimal(rounded + 0.0);
    }
    // The cap keeps the request within what printFixed's buffer can hold.
    const std::string text = fixedMagnitude(magnitude, std::min(digits - wholeDigits, kMostDecimals));
    return (value < 0 ? "-" : "") + text;
}

} // namespace qzMathUtils
