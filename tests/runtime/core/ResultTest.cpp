/*
 * Checks that rt::Result carries either a value or the message of a failure, also when the value
 * can only be moved or there is none. parseDigit gives the first test both outcomes.
 */
#include "runtime/core/Result.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

rt::Result<int> parseDigit(char c) {
    if (c < '0' || c > '9') return rt::fail(std::string("not a digit: ") + c);
    return c - '0';
}

TEST(Result, CarriesAValueOrTheMessageOfAFailure) {
    auto good = parseDigit('7');
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 7);

    auto bad = parseDigit('x');
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "not a digit: x");
    EXPECT_THROW((void)bad.value(), std::bad_variant_access);
}

TEST(Result, MovesOutAValueThatCannotBeCopied) {
    rt::Result<std::unique_ptr<int>> made = std::make_unique<int>(3);
    // The move is needed: a unique_ptr cannot be copied out of a result that keeps it.
    std::unique_ptr<int> taken = std::move(made).value();
    EXPECT_EQ(*taken, 3);
}

TEST(Result, VoidResultSaysOnlyWhetherItWorked) {
    rt::Result<void> done;
    EXPECT_TRUE(done.ok());
    rt::Result<void> refused = rt::fail("refused");
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "refused");
}

} // namespace
