/*
 * Pins the text that rt::shortestDecimal gives for a double. A table compares exact strings, and a
 * second test reads longer results back through std::stod, where only equality with the starting
 * value counts.
 */
#include "runtime/core/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct DecimalCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    double value;
    const char* text;
};

class ShortestDecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(ShortestDecimalTest, GivesTheShortestFixedText) {
    EXPECT_EQ(rt::shortestDecimal(GetParam().value), GetParam().text);
}

// The sum 0.1 + 0.2 is not the double nearest to 0.3, so the shorter text would read back as
// another number.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ShortestDecimalTest,
    testing::Values(DecimalCase{"SmallFraction", 0.000411, "0.000411"}, DecimalCase{"OneDecimal", 1.7, "1.7"},
                    DecimalCase{"TwoDecimals", 99.88, "99.88"},
                    DecimalCase{"WholeNumberHasNoPoint", 100, "100"},
                    DecimalCase{"NegativeZeroIsZero", -0.0, "0"}, DecimalCase{"Negative", -2.5, "-2.5"},
                    DecimalCase{"SumKeepsItsBinaryError", 0.1 + 0.2, "0.30000000000000004"},
                    DecimalCase{"LargeHasNoExponent", 1e21, "1000000000000000000000"},
                    DecimalCase{"TinyHasNoExponent", 1e-7, "0.0000001"},
                    DecimalCase{"NotANumber", std::nan(""), "NaN"},
                    DecimalCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-Infinity"}),
    [](const testing::TestParamInfo<DecimalCase>& param) { return std::string(param.param.name); });

TEST(ShortestDecimalTest, ReadsBackAsTheSameDouble) {
    for (const double value :
         {1.0 / 3.0, 149.82, 6.02214076e23, 2.2250738585072014e-308, std::numeric_limits<double>::max()}) {
        // A failure prints the length, since the largest double alone takes 309 digits without an
        // exponent.
        EXPECT_EQ(std::stod(rt::shortestDecimal(value)), value) << rt::shortestDecimal(value).size();
    }
}

} // namespace
