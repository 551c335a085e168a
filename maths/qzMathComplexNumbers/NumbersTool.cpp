/*
 * Writes the formula of a complex-number question and compares typed answers with its key. Text
 * answers are compared whole once withEnDashes has made their minus signs alike. Division answers
 * are compared as numerators and denominators, after readNumber has turned each entry into a
 * number. Nothing is remembered between calls, but checkDivisionEqual overwrites both fractions it
 * is given.
 */
#include "maths/qzMathComplexNumbers/NumbersTool.h"

#include "runtime/core/Debug.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace qzMathComplexNumbers {

namespace {

constexpr std::string_view kEnDash = "\u2013";

// The number a typed entry reads as: en dashes are minus signs, an empty text or one that is not a
// number reads 0. A number entry reads as itself.
double readNumber(const FractionEntry& entry) {
    if (const double* number = std::get_if<double>(&entry)) return *number;
    const std::string& text = std::get<std::string>(entry);
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        // The en dash takes several bytes in UTF-8, so it is matched and skipped as a whole; other
        // bytes are copied one at a time.
        if (text.compare(at, kEnDash.size(), kEnDash) == 0) {
            plain += '-';
            at += kEnDash.size();
        } else {
            plain += text[at++];
        }
    }
    const auto first = plain.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    const auto last = plain.find_last_not_of(" \t");
    std::string_view digits = std::string_view(plain).substr(first, last - first + 1);
    // std::from_chars accepts no leading plus, so one is removed: "+5" reads 5. In "+-5" it stays,
    // and the text reads 0.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must use up the whole text, so "3x" reads 0 rather than 3.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

// Infinity and not-a-number fail here; std::from_chars can read both from text.
bool isWhole(double value) { return std::isfinite(value) && std::trunc(value) == value; }

int signOf(double value) { return (value > 0) - (value < 0); }

bool signsAgree(double x, double y) { return x == 0 || y == 0 || signOf(x) == signOf(y); }

bool isBlank(const FractionEntry& entry) {
    const std::string* text = std::get_if<std::string>(&entry);
    return text && text->empty();
}

bool isLoneMinus(const FractionEntry& entry) {
    const std::string* text = std::get_if<std::string>(&entry);
    return text && (*text == kEnDash || *text == "-");
}

} // namespace

std::string withEnDashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Comparing single bytes is enough in UTF-8, where no byte of a longer character equals
        // the hyphen.
        if (c == '-')
            out += kEnDash;
        else
            out += c;
    }
    return out;
}

std::string NumbersTool::getNumbersFormulaTxt(const NumbersCondition& question) {
    return question.questionInfo[0].value_or("") + NumbersCondition::getOperationByType(question.type) +
           question.questionInfo[1].value_or("");
}

void NumbersTool::setNumbersFormulaTxtFormat(rt::TextField& field) {
    rt::TextFormat format = field.getTextFormat();
    format.italic = true;
    // Positions are counted in characters, not bytes: an en dash before an "i" would otherwise
    // shift the italics.
    const std::u32string text = rt::utf8ToUtf32(field.text());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'i') field.setTextFormat(format, static_cast<int>(at), static_cast<int>(at) + 1);
    }
}

bool NumbersTool::checkEqual(std::string_view entered, std::string_view key) {
    return withEnDashes(entered) == withEnDashes(key);
}

bool NumbersTool::checkDivisionEqual(Fraction& entered, Fraction& key, bool imaginaryPart) {
    // These defaults must be set before readNumber, which reads an empty text and a lone minus as
    // 0. With an empty denominator, an imaginary part left empty counts as 1 and a lone minus as
    // -1, matching the bare "i" and "–i".
    if (isBlank(entered[1])) {
        entered[1] = 1.0;
        if (isBlank(entered[0]))
            entered[0] = imaginaryPart ? 1.0 : 0.0;
        else if (imaginaryPart && isLoneMinus(entered[0]))
            entered[0] = -1.0;
    }
    if (isBlank(key[1])) key[1] = 1.0;
    for (Fraction* fraction : {&entered, &key})
        for (FractionEntry& entry : *fraction)
            entry = readNumber(entry);

    const double en = std::get<double>(entered[0]);
    const double ed = std::get<double>(entered[1]);
    const double kn = std::get<double>(key[0]);
    const double kd = std::get<double>(key[1]);
    if (!isWhole(en) || !isWhole(ed) || !isWhole(kn) || !isWhole(kd)) return false;
    // Magnitudes must match exactly, without reducing: 2/4 does not equal a key of 1/2.
    if (std::abs(en) != std::abs(kn) || std::abs(ed) != std::abs(kd)) return false;
    // The sign of numerator times denominator is the sign of the fraction. Two negative fractions
    // match wherever the minus stands, so -3/4 equals 3/-4; otherwise the signs must agree entry
    // by entry.
    const bool bothNonNegative = en * ed >= 0 && kn * kd >= 0;
    const bool bothNegative = en * ed < 0 && kn * kd < 0;
    return (bothNonNegative && signsAgree(en, kn) && signsAgree(ed, kd)) || bothNegative;
}

long long NumbersTool::getDivisor(long long x, long long y) {
    rt::debug("getDivisor " + std::to_string(x) + " " + std::to_string(y));
    // Magnitudes are taken as unsigned, because negating the smallest long long would overflow.
    const unsigned long long divisor =
        std::gcd(x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x),
                 y < 0 ? 0ULL - static_cast<unsigned long long>(y) : static_cast<unsigned long long>(y));
    return static_cast<long long>(divisor);
}

} // namespace qzMathComplexNumbers
