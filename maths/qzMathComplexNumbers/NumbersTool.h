// Helpers around a complex-number question: its formula text, italics for the imaginary unit, and
// the checks of typed answers against the key.
#pragma once

#include "maths/qzMathComplexNumbers/NumbersCondition.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace rt {
class TextField;
}

namespace qzMathComplexNumbers {

// An entry of a fraction: the text as typed, or the number read from it.
using FractionEntry = std::variant<std::string, double>;
// Numerator and denominator.
using Fraction = std::array<FractionEntry, 2>;

class NumbersTool {
public:
    static std::string getNumbersFormulaTxt(const NumbersCondition& question);
    // Every "i" of the field's text in italics, in the format of the whole text.
    static void setNumbersFormulaTxtFormat(rt::TextField& field);
    // Equal once every hyphen-minus reads as the en dash.
    static bool checkEqual(std::string_view entered, std::string_view key);
    // Reads both fractions in place (empty entries take their defaults) and compares them; an entry
    // that is not a whole number makes them unequal.
    static bool checkDivisionEqual(Fraction& entered, Fraction& key, bool imaginaryPart = false);
    // The greatest common divisor of the magnitudes (0 for 0 and 0), with a debug line.
    static long long getDivisor(long long x, long long y);
};

// Each hyphen-minus of the text replaced by the en dash.
std::string withEnDashes(std::string_view text);

} // namespace qzMathComplexNumbers
