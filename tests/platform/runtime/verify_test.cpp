// An invariant holds silently, its condition read once; one that fails stops the process with
// its message, its condition and where it was stated, in every build.
#include "platform/runtime/Verify.h"

#include <gtest/gtest.h>

namespace {

TEST(Verify, AHoldingInvariantReadsItsConditionOnce)
{
    int reads = 0;
    LMQ_VERIFY(++reads == 1, "read once");
    EXPECT_EQ(reads, 1);
}

using VerifyDeathTest = testing::Test;

TEST_F(VerifyDeathTest, AFailingInvariantSaysWhatFailedAndWhere)
{
    const int sum = 1 + 1;
    EXPECT_DEATH(LMQ_VERIFY(sum == 3, "sums add up"),
        "invariant failed at [^ ]*verify_test.cpp:[0-9]+: sums add up \\(sum == 3\\)");
}

} // namespace
