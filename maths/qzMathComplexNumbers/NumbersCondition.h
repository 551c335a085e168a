// One practice question (a + bi) op (c + di) with whole-number parts: its operation, factors,
// operand texts and answer key. Every minus sign it writes is the en dash "–".
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qzMathComplexNumbers {

// A uniform number in [0, 1).
using UnitRandom = std::function<double()>;

using Factors = std::array<int, 4>;

class NumbersCondition {
public:
    static constexpr std::string_view ADDITION_TYPE = "(+)";
    static constexpr std::string_view SUBTRACTION_TYPE = "(\u2013)";
    static constexpr std::string_view MULTIPLICATION_TYPE = "(\u00d7)";
    static constexpr std::string_view DIVISION_TYPE = "(\u00f7)";
    static constexpr int FACTOR_TOTAL = 4;
    static constexpr int QUESTION_PART_TOTAL = 2;

    // Draws the factors with `random` (a seeded engine of its own when none is given).
    explicit NumbersCondition(std::string_view type, UnitRandom random = {});

    std::string type;
    std::array<std::optional<int>, FACTOR_TOTAL> factorArray{};
    std::array<std::optional<std::string>, QUESTION_PART_TOTAL> questionInfo{};
    std::vector<int> keyArray;
    std::string keyString;

    // Four factors in ±30 (addition, subtraction) or ±15 (multiplication, division), all four drawn
    // again at a second zero; none for an unknown type.
    static std::optional<Factors> drawFactors(std::string_view type, const UnitRandom& random);
    static std::vector<int> getKeyArray(std::string_view type, const Factors& factors);
    static std::string getKeyString(std::string_view type, const std::vector<int>& key);
    static std::optional<std::array<std::string, QUESTION_PART_TOTAL>>
    getQuestionInfo(std::string_view type, const Factors& factors);
    static std::string getNumbersPart(int real, int imaginary);
    static std::string getOperationByNum(int number);
    static std::string getOperationByType(std::string_view type);

private:
    void setType(std::string_view type, const UnitRandom& random);
};

} // namespace qzMathComplexNumbers
