/*
 * Builds one practice question from random numbers. The constructor hands over to setType, which
 * draws four factors, writes both operands from them and works out the key from the same four, so
 * texts and key belong together. The key numbers are made before the key text, because
 * getKeyString reads them. The static functions keep no state; drawFactors alone calls the random
 * source. An operation that is not one of the four known ones leaves the factors, texts and key
 * empty.
 */
#include "maths/qzMathComplexNumbers/NumbersCondition.h"

#include "maths/qzMathComplexNumbers/NumbersTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>

namespace qzMathComplexNumbers {

namespace {

constexpr std::string_view kUnit = "<i>i</i>";

// The engine sits behind a shared pointer, so copies of the returned function continue one
// sequence instead of each repeating it.
UnitRandom ownRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

bool isKnownType(std::string_view type) {
    return type == NumbersCondition::ADDITION_TYPE || type == NumbersCondition::SUBTRACTION_TYPE ||
           type == NumbersCondition::MULTIPLICATION_TYPE || type == NumbersCondition::DIVISION_TYPE;
}

// The numerator and denominator divided by their greatest common divisor; a pair of zeros stays.
void appendReduced(std::vector<int>& key, int numerator, int denominator) {
    // std::gcd is never negative, so the signs stay where they were: -6 and 4 become -3 and 2. A
    // zero numerator reduces the denominator to 1, as 0 and 25 become 0 and 1.
    const int divisor = std::gcd(numerator, denominator);
    // The divisor is 0 only when both numbers are 0, and dividing by it must be avoided.
    if (divisor == 0) {
        key.insert(key.end(), {numerator, denominator});
        return;
    }
    key.insert(key.end(), {numerator / divisor, denominator / divisor});
}

// An operand's coefficient of i: empty for a magnitude of 1.
std::string coefficient(int imaginary) {
    // The sign is dropped here, so the caller has to write it. A 0 gives "0", not an empty text.
    const int magnitude = std::abs(imaginary);
    return magnitude == 1 ? std::string() : std::to_string(magnitude);
}

bool isSingleTerm(int real, int imaginary) { return real == 0 || imaginary == 0; }

std::string inParentheses(const std::string& text) { return "(" + text + ")"; }

} // namespace

NumbersCondition::NumbersCondition(std::string_view operation, UnitRandom random) {
    setType(operation, random ? random : ownRandom());
}

// Clears all results before drawing, so the early return for an unknown operation leaves them
// empty while type still holds the text that was passed.
void NumbersCondition::setType(std::string_view operation, const UnitRandom& random) {
    type = std::string(operation);
    factorArray = {};
    questionInfo = {};
    keyArray.clear();
    keyString.clear();
    const auto factors = drawFactors(type, random);
    if (!factors) return;
    for (std::size_t i = 0; i < factors->size(); ++i)
        factorArray[i] = (*factors)[i];
    if (const auto operands = getQuestionInfo(type, *factors))
        questionInfo = {(*operands)[0], (*operands)[1]};
    keyArray = getKeyArray(type, *factors);
    keyString = getKeyString(type, keyArray);
}

std::optional<Factors> NumbersCondition::drawFactors(std::string_view operation, const UnitRandom& random) {
    int bound = 0;
    if (operation == ADDITION_TYPE || operation == SUBTRACTION_TYPE)
        bound = 30;
    else if (operation == MULTIPLICATION_TYPE || operation == DIVISION_TYPE)
        bound = 15;
    else
        return std::nullopt;
    // Counts the whole numbers from -bound to bound: 61 for a bound of 30.
    const int count = 2 * bound + 1;
    Factors factors{};
    std::size_t drawn = 0;
    int zeros = 0;
    while (drawn < factors.size()) {
        // With 61 values, a random 0.5 gives floor(30.5) = 30 and so the factor 0. The clamp keeps
        // a source that returns exactly 1 from stepping past the bound.
        const int step = std::clamp(static_cast<int>(std::floor(random() * count)), 0, count - 1);
        const int factor = -bound + step;
        // A second zero discards all four factors. At most one zero is left, so neither operand is
        // 0 as a whole and a division never has a zero divisor.
        if (factor == 0 && ++zeros == 2) {
            drawn = 0;
            zeros = 0;
            continue;
        }
        factors[drawn++] = factor;
    }
    return factors;
}

std::vector<int> NumbersCondition::getKeyArray(std::string_view operation, const Factors& f) {
    const auto [a, b, c, d] = f;
    if (operation == ADDITION_TYPE) return {a + c, b + d};
    if (operation == SUBTRACTION_TYPE) return {a - c, b - d};
    // The product of the imaginary parts is subtracted because i squared is -1: (2 + 3i)(4 + 5i)
    // gives 8 - 15 = -7 and 10 + 12 = 22.
    if (operation == MULTIPLICATION_TYPE) return {a * c - b * d, a * d + b * c};
    if (operation == DIVISION_TYPE) {
        // Multiplying both operands by the conjugate of c + di makes the denominator real. For (1
        // + 2i) / (3 + 4i) it is 25, the numerators are 11 and 2, and the key is 11, 25, 2, 25.
        const int denominator = c * c + d * d;
        std::vector<int> key;
        appendReduced(key, a * c + b * d, denominator);
        appendReduced(key, b * c - a * d, denominator);
        return key;
    }
    return {};
}

std::string NumbersCondition::getKeyString(std::string_view operation, const std::vector<int>& key) {
    // A division key is four numbers, so it gets no text here.
    if (operation == DIVISION_TYPE || !isKnownType(operation) || key.size() < 2) return {};
    const int real = key[0];
    const int imaginary = key[1];
    if (real == 0 && imaginary == 0) return "0";
    std::string text = real != 0 ? std::to_string(real) : std::string();
    if (imaginary > 0) {
        if (real != 0) text += " + ";
        text += (imaginary == 1 ? std::string() : std::to_string(imaginary)) + std::string(kUnit);
    } else if (imaginary < 0) {
        // A key without a real part starts with the sign itself, as "–3i" does.
        text += real != 0 ? " - " : "-";
        text += (imaginary == -1 ? std::string() : std::to_string(-imaginary)) + std::string(kUnit);
    }
    // Converting at the end also covers the hyphen that std::to_string writes for a negative real
    // part.
    return withEnDashes(text);
}

std::optional<std::array<std::string, NumbersCondition::QUESTION_PART_TOTAL>>
NumbersCondition::getQuestionInfo(std::string_view operation, const Factors& f) {
    const auto [a, b, c, d] = f;
    const std::string first = getNumbersPart(a, b);
    const std::string second = getNumbersPart(c, d);
    if (operation == DIVISION_TYPE) return std::array{first, second};
    if (!isKnownType(operation)) return std::nullopt;
    const std::string firstShown = isSingleTerm(a, b) ? first : inParentheses(first);
    // The second operand goes without parentheses only as a single term that is not negative, so
    // that no two signs meet: 5 + (–3). In a multiplication it is always enclosed, since no
    // operator is written between the operands: 3(4 + 2i).
    const bool secondBare = operation != MULTIPLICATION_TYPE && isSingleTerm(c, d) && c >= 0 && d >= 0;
    return std::array{firstShown, secondBare ? second : inParentheses(second)};
}

std::string NumbersCondition::getNumbersPart(int real, int imaginary) {
    std::string text;
    if (real == 0) {
        // A magnitude of 1 shows no digit, so 0 and -1 give "–i", while 0 and 0 give "0i".
        text = (imaginary < 0 ? "-" : "") + coefficient(imaginary) + "i";
    } else {
        text = std::to_string(real);
        if (imaginary != 0) text += getOperationByNum(imaginary) + coefficient(imaginary) + "i";
    }
    return withEnDashes(text);
}

std::string NumbersCondition::getOperationByNum(int number) { return number >= 0 ? " + " : " \u2013 "; }

// Multiplication and division have no operator text and give an empty string, as an unknown type
// does.
std::string NumbersCondition::getOperationByType(std::string_view operation) {
    if (operation == ADDITION_TYPE) return " + ";
    if (operation == SUBTRACTION_TYPE) return " \u2013 ";
    return {};
}

} // namespace qzMathComplexNumbers
