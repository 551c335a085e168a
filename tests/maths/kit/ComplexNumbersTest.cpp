// The complex-number question: factor drawing, keys, texts and answer checks, without a display.
#include "maths/qzMathComplexNumbers/NumbersCondition.h"
#include "maths/qzMathComplexNumbers/NumbersTool.h"
#include "runtime/text/TextField.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qzMathComplexNumbers;
using NC = NumbersCondition;

const std::string kAdd(NC::ADDITION_TYPE);
const std::string kSub(NC::SUBTRACTION_TYPE);
const std::string kMul(NC::MULTIPLICATION_TYPE);
const std::string kDiv(NC::DIVISION_TYPE);

// The engine is held by a shared pointer, so it outlives this function and copies of the result go
// on with one sequence instead of each repeating it. The same seed gives the same draws on every
// run.
UnitRandom seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// 5000 draws of four factors give 20000 numbers for at most 61 values, roughly 330 for each, so a
// value that never turns up points to the range and not to chance.
TEST(ComplexNumbersFactors, EveryWholeNumberOfTheRangeIsDrawnAndNeverTwoZeros) {
    for (const auto& [type, bound] : {std::pair{kAdd, 30}, {kSub, 30}, {kMul, 15}, {kDiv, 15}}) {
        const UnitRandom random = seeded(46);
        std::set<int> seen;
        for (int draw = 0; draw < 5000; ++draw) {
            const auto factors = NC::drawFactors(type, random);
            ASSERT_TRUE(factors);
            seen.insert(factors->begin(), factors->end());
            EXPECT_LE(std::count(factors->begin(), factors->end(), 0), 1) << type;
        }
        // The range has 2 * bound + 1 whole numbers: 61 for ±30 and 31 for ±15. That many
        // different integers with these two ends leave no gap.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(2 * bound + 1)) << type;
        EXPECT_EQ(*seen.begin(), -bound) << type;
        EXPECT_EQ(*seen.rbegin(), bound) << type;
    }
}

// The first three numbers draw 0, –30 and 0. The second zero throws all of them away, and the next
// four give –30, 0, –30 and 30. The key is then –30 + –30 = –60 and 0 + 30 = 30.
TEST(ComplexNumbersFactors, ASecondZeroDrawsAllFourAgainFromTheFirst) {
    // In ±30, r = 0.5 draws 0, r = 0 draws –30 and r just below 1 draws 30.
    std::deque<double> script{0.5, 0.0, 0.5, 0.0, 0.5, 0.0, 0.9999};
    // The script must not be read past its seven numbers, since front() on an empty deque is
    // undefined. The check that it ends up empty shows that no fewer were drawn.
    const UnitRandom random = [&script] {
        const double r = script.front();
        script.pop_front();
        return r;
    };
    const NC question(kAdd, random);
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(question.factorArray[0], -30);
    EXPECT_EQ(question.factorArray[1], 0);
    EXPECT_EQ(question.factorArray[2], -30);
    EXPECT_EQ(question.factorArray[3], 30);
    EXPECT_EQ(question.keyArray, (std::vector<int>{-60, 30}));
    EXPECT_EQ(question.keyString, "–60 + 30<i>i</i>");
    EXPECT_EQ(NumbersTool::getNumbersFormulaTxt(question), "–30 + (–30 + 30i)");
}

// An unknown type is kept as given, but its factors, operands and key stay empty. The static
// functions treat it the same way even when they are handed factors.
TEST(ComplexNumbersFactors, AnUnknownTypeDrawsNothingAndHasAnEmptyKey) {
    const NC question("(?)", seeded(1));
    EXPECT_EQ(question.type, "(?)");
    for (const auto& factor : question.factorArray)
        EXPECT_FALSE(factor);
    for (const auto& operand : question.questionInfo)
        EXPECT_FALSE(operand);
    EXPECT_TRUE(question.keyArray.empty());
    EXPECT_EQ(question.keyString, "");
    EXPECT_EQ(NC::getKeyArray("(?)", {1, 2, 3, 4}), std::vector<int>{});
    EXPECT_FALSE(NC::getQuestionInfo("", {1, 2, 3, 4}));
}

// Compares the question with the static functions applied to its own factors, so it holds for
// whatever the seed draws.
TEST(ComplexNumbersFactors, AQuestionHoldsItsKeyAndTextsFromItsFactors) {
    const NC question(kDiv, seeded(7));
    Factors f{};
    for (int i = 0; i < NC::FACTOR_TOTAL; ++i)
        f[i] = question.factorArray[i].value();
    // At most one of the four factors is 0, so the last two cannot both be 0 and the sum of their
    // squares is positive.
    EXPECT_NE(f[2] * f[2] + f[3] * f[3], 0) << "a divisor is never 0";
    EXPECT_EQ(question.keyArray, NC::getKeyArray(kDiv, f));
    EXPECT_EQ(question.questionInfo[0], NC::getNumbersPart(f[0], f[1]));
    EXPECT_EQ(question.questionInfo[1], NC::getNumbersPart(f[2], f[3]));
    // A division key has four numbers, two fractions, and gets no single text.
    EXPECT_EQ(question.keyString, "");
}

// A division key lists the real numerator and denominator, then the imaginary ones. (1 + 2i) / (3
// + 4i) has the divisor 9 + 16 = 25 and gives (3 + 8) / 25 and (6 – 4) / 25. For (2 + 4i) / (1 +
// i) the parts 6/2 and 2/2 are reduced to 3/1 and 1/1. A negative part carries its sign in the
// numerator, and a part of 0 reduces to 0/1.
TEST(ComplexNumbersKey, EachOperationGivesItsKey) {
    struct Case {
        std::string type;
        Factors factors;
        std::vector<int> key;
    };
    const Case cases[] = {
        {kAdd, {3, 4, -2, -5}, {1, -1}},       {kSub, {3, 4, -2, -5}, {5, 9}},
        {kMul, {3, 4, 2, -1}, {10, 5}},        {kMul, {0, 6, -1, 2}, {-12, -6}},
        {kDiv, {1, 2, 3, 4}, {11, 25, 2, 25}}, {kDiv, {2, 4, 1, 1}, {3, 1, 1, 1}},
        {kDiv, {1, -2, 1, 1}, {-1, 2, -3, 2}}, {kDiv, {1, 1, 1, -1}, {0, 1, 1, 1}},
        {kDiv, {3, 0, 0, 0}, {0, 0, 0, 0}}, // a zero divisor keeps its pairs unreduced, no crash
    };
    for (const Case& c : cases)
        EXPECT_EQ(NC::getKeyArray(c.type, c.factors), c.key) << c.type << " " << c.factors[0];
}

// A part of 0 is left out unless both are 0, and a factor of 1 before the unit is not written. The
// minus is an en dash, without a space at the start of the text and with a space on both sides
// between the parts.
TEST(ComplexNumbersText, AnswerTextsWriteTheUnitInItalicsAndEnDashes) {
    struct Case {
        int real, imaginary;
        std::string text;
    };
    const Case cases[] = {
        {7, 3, "7 + 3<i>i</i>"},
        {7, 1, "7 + <i>i</i>"},
        {-7, -3, "–7 – 3<i>i</i>"},
        {4, -1, "4 – <i>i</i>"},
        {0, 1, "<i>i</i>"},
        {0, 5, "5<i>i</i>"},
        {5, 0, "5"},
        {-5, 0, "–5"},
        {0, -3, "–3<i>i</i>"},
        {0, -1, "–<i>i</i>"},
        {0, 0, "0"},
    };
    for (const Case& c : cases)
        for (const std::string& type : {kAdd, kSub, kMul})
            EXPECT_EQ(NC::getKeyString(type, {c.real, c.imaginary}), c.text) << c.real << ", " << c.imaginary;
    EXPECT_EQ(NC::getKeyString(kDiv, {11, 25, 2, 25}), "");
    EXPECT_EQ(NC::getKeyString("(?)", {7, 3}), "");
}

TEST(ComplexNumbersText, OperandTextsUseAPlainUnit) {
    struct Case {
        int real, imaginary;
        std::string text;
    };
    const Case cases[] = {{3, 4, "3 + 4i"}, {3, -1, "3 – i"}, {-3, 1, "–3 + i"}, {0, -7, "–7i"},
                          {0, 1, "i"},      {5, 0, "5"},      {-5, 0, "–5"}};
    for (const Case& c : cases)
        EXPECT_EQ(NC::getNumbersPart(c.real, c.imaginary), c.text);
    EXPECT_EQ(NC::getOperationByNum(0), " + ");
    // The joining sign follows the number, and 0 counts as positive.
    EXPECT_EQ(NC::getOperationByNum(-1), " – ");
}

// The first operand gets parentheses when it has two parts, except in a division, so –4 and 6i
// stand bare. The second gets them when it has two parts or is negative, and in a product even for
// a plain 5, which would otherwise read as another digit or factor. A division joins the two
// operand texts with neither parentheses nor a sign.
TEST(ComplexNumbersText, FormulasParenthesiseOperandsByOperationAndSign) {
    struct Case {
        std::string type;
        Factors factors;
        std::string formula;
    };
    const Case cases[] = {
        {kAdd, {3, 4, -2, -5}, "(3 + 4i) + (–2 – 5i)"},
        {kAdd, {3, 4, 5, 0}, "(3 + 4i) + 5"},
        {kSub, {3, 4, -5, 0}, "(3 + 4i) – (–5)"},
        {kAdd, {-4, 0, 2, -1}, "–4 + (2 – i)"},
        {kMul, {3, 4, 2, -1}, "(3 + 4i)(2 – i)"},
        {kMul, {0, 6, -1, 2}, "6i(–1 + 2i)"},
        {kMul, {3, 4, 5, 0}, "(3 + 4i)(5)"},
        {kDiv, {3, 4, 2, -1}, "3 + 4i2 – i"},
    };
    for (const Case& c : cases) {
        // The unknown type draws nothing, so the type and operands can be set by hand and the
        // formula does not depend on random factors.
        NC question("(?)");
        question.type = c.type;
        const auto operands = NC::getQuestionInfo(c.type, c.factors).value();
        question.questionInfo = {operands[0], operands[1]};
        EXPECT_EQ(NumbersTool::getNumbersFormulaTxt(question), c.formula);
    }
}

// The escapes are the UTF-8 bytes of the en dash, × and ÷. A type written with the ASCII hyphen is
// therefore a different string, and the loop below expects no operation for it.
TEST(ComplexNumbersConstants, TypesHoldTheirExactGlyphs) {
    EXPECT_EQ(NC::ADDITION_TYPE, "(+)");
    EXPECT_EQ(NC::SUBTRACTION_TYPE, "(\xE2\x80\x93)");
    EXPECT_EQ(NC::MULTIPLICATION_TYPE, "(\xC3\x97)");
    EXPECT_EQ(NC::DIVISION_TYPE, "(\xC3\xB7)");
    EXPECT_EQ(NC::FACTOR_TOTAL, 4);
    EXPECT_EQ(NC::QUESTION_PART_TOTAL, 2);
    EXPECT_EQ(NC::getOperationByType(kAdd), " + ");
    EXPECT_EQ(NC::getOperationByType(kSub), " – ");
    for (const std::string& type : {kMul, kDiv, std::string("(-)"), std::string()})
        EXPECT_EQ(NC::getOperationByType(type), "") << type;
}

// The two kinds of dash count as the same on either side. Spaces and letter case must match.
TEST(ComplexNumbersCheck, CheckEqualReadsHyphenAsEnDashAndAllElseExactly) {
    EXPECT_TRUE(NumbersTool::checkEqual("-7 - 3i", "–7 – 3i"));
    EXPECT_TRUE(NumbersTool::checkEqual("–7 - 3i", "-7 – 3i"));
    EXPECT_FALSE(NumbersTool::checkEqual("-7-3i", "–7 – 3i")) << "spaces count";
    EXPECT_FALSE(NumbersTool::checkEqual("7 + 3I", "7 + 3i"));
    EXPECT_FALSE(NumbersTool::checkEqual("7 + 3i ", "7 + 3i"));
}

// Entry 0 is the numerator and entry 1 the denominator; either may be text as typed or a number.
Fraction fraction(FractionEntry numerator, FractionEntry denominator) {
    return {std::move(numerator), std::move(denominator)};
}

TEST(ComplexNumbersCheck, DivisionFractionsCompareByMagnitudeAndSign) {
    struct Case {
        Fraction entered, key;
        bool equal;
    };
    // The table is not const because the check replaces the entries of both fractions with the
    // numbers it read. The failure message relies on this when it gets them as double.
    Case cases[] = {
        {fraction("3", "4"), fraction(3.0, 4.0), true},    {fraction("–3", "4"), fraction("3", "–4"), true},
        {fraction("-3", "4"), fraction(-3.0, 4.0), true},  {fraction("–3", "–4"), fraction("3", "4"), false},
        {fraction("3", "4"), fraction("3", "5"), false},   {fraction("6", "8"), fraction("3", "4"), false},
        {fraction("1.9", "1"), fraction("1", "1"), false}, {fraction("1", "1"), fraction("1", "1.5"), false},
        {fraction("abc", "1"), fraction("0", "1"), true},  {fraction(" 3 ", "4"), fraction("3", ""), false},
        {fraction("3", "1"), fraction("3", ""), true},
    };
    for (Case& c : cases)
        EXPECT_EQ(NumbersTool::checkDivisionEqual(c.entered, c.key), c.equal)
            << std::get<double>(c.entered[0]) << "/" << std::get<double>(c.entered[1]);
}

// An empty numerator means 0 in the real part. In the imaginary part it means 1, as the unwritten
// factor of i does, but only while the denominator is empty too: with 4 below the line it is 0. A
// lone dash is –1 in the imaginary part and 0 in the real part.
TEST(ComplexNumbersCheck, EmptyEntriesTakeTheirDefaultsAndTheListsHoldTheNumbersRead) {
    struct Case {
        Fraction entered;
        bool imaginary;
        double numerator, denominator;
    };
    Case cases[] = {
        {fraction("", ""), false, 0, 1},       {fraction("", ""), true, 1, 1},
        {fraction("–", ""), true, -1, 1},      {fraction("-", ""), true, -1, 1},
        {fraction("–", ""), false, 0, 1},      {fraction("", "4"), true, 0, 4},
        {fraction("1.9", "2"), false, 1.9, 2},
    };
    for (Case& c : cases) {
        // Made anew for every case, since the check overwrites the key as well.
        Fraction key = fraction("7", "");
        NumbersTool::checkDivisionEqual(c.entered, key, c.imaginary);
        EXPECT_EQ(std::get<double>(c.entered[0]), c.numerator);
        EXPECT_EQ(std::get<double>(c.entered[1]), c.denominator);
        EXPECT_EQ(std::get<double>(key[0]), 7);
        EXPECT_EQ(std::get<double>(key[1]), 1);
    }
    Fraction lone = fraction("–", "");
    Fraction minusOne = fraction(-1.0, 1.0);
    EXPECT_TRUE(NumbersTool::checkDivisionEqual(lone, minusOne, true));
}

// The signs and the order of the arguments do not change the result. A 0 gives the other number,
// so 0/25 reduces to 0/1, but two zeros give 0, which nothing may be divided by.
TEST(ComplexNumbersDivisor, GreatestCommonDivisorOfMagnitudesWithItsDebugLine) {
    rt::test::DebugCapture debug;
    EXPECT_EQ(NumbersTool::getDivisor(0, 25), 25);
    EXPECT_EQ(NumbersTool::getDivisor(-12, 18), 6);
    EXPECT_EQ(NumbersTool::getDivisor(18, -12), 6);
    EXPECT_EQ(NumbersTool::getDivisor(0, 0), 0);
    // The debug line shows the arguments as passed, with their signs. The four calls above write
    // one line each.
    EXPECT_TRUE(debug.contains("getDivisor -12 18"));
    EXPECT_EQ(debug.lines().size(), 4u);
}

TEST(ComplexNumbersFormat, OnlyTheImaginaryUnitTurnsItalic) {
    rt::TextField field;
    rt::TextFormat bold;
    bold.bold = true;
    field.setDefaultTextFormat(bold);
    field.setText("3 + 4i");
    NumbersTool::setNumbersFormulaTxtFormat(field);
    // Italic may be unset or false on the other characters, so the check only rules out true.
    for (int at = 0; at < 5; ++at)
        EXPECT_NE(field.getTextFormat(at, at + 1).italic, true) << at;
    EXPECT_EQ(field.getTextFormat(5, 6).italic, true);
    // Turning the unit italic must leave the rest of the format, here bold, as it was.
    EXPECT_EQ(field.getTextFormat().bold, true);

    // The i is character 5, but byte 9, because each of the two en dashes takes three bytes in
    // UTF-8.
    field.setText("–3 – i");
    NumbersTool::setNumbersFormulaTxtFormat(field);
    EXPECT_EQ(field.getTextFormat(5, 6).italic, true) << "indices count characters, not bytes";
    EXPECT_NE(field.getTextFormat(4, 5).italic, true);
}

} // namespace
