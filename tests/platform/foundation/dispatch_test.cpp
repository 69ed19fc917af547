// The main-queue dispatch calls on top of the run loop and its clock.
#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Runs the dispatch calls on a manual clock that starts at 50 seconds and on the one main run
// loop, so due times are exact. Blocks made by record append a label to log; a test queues them,
// drives the loop itself and compares log with the expected order. Clock and loop belong to the
// whole process, so both are reset before and after each test.
class DispatchTest : public ::testing::Test {
protected:
    static constexpr double kStart = 50.0;

    void SetUp() override
    {
        device::useManualClock(kStart);
        device::RunLoop::main().resetForTesting();
    }
    void TearDown() override
    {
        // A block still pending here, such as the one set for DISPATCH_TIME_FOREVER, points at
        // this fixture and must not run after it is gone.
        device::RunLoop::main().resetForTesting();
        device::useRealClock();
    }

    std::function<void()> record(const std::string& label)
    {
        return [this, label] { log.push_back(label); };
    }

    std::vector<std::string> log;
};

TEST_F(DispatchTest, AsyncJoinsTheMainQueueInOrder)
{
    ASSERT_EQ(dispatch_get_main_queue(), dispatch_get_main_queue());
    dispatch_async(dispatch_get_main_queue(), record("a"));
    // Queued straight on the run loop between two dispatch_async calls: the order a, b, c holds
    // only if both share one queue.
    device::RunLoop::main().perform(record("b"));
    dispatch_async(dispatch_get_main_queue(), record("c"));
    // A null queue drops the block, so "lost" is missing from the expected log.
    dispatch_async(nullptr, record("lost"));
    EXPECT_TRUE(log.empty()) << "nothing runs inside dispatch_async";
    device::RunLoop::main().runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "a", "b", "c" }));
}

TEST_F(DispatchTest, AfterRunsOnceTheClockReachesTheTime)
{
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 2 * NSEC_PER_SEC), dispatch_get_main_queue(),
        [this] { log.push_back("two seconds at " + std::to_string(device::clockNow())); });
    dispatch_after(DISPATCH_TIME_NOW, dispatch_get_main_queue(), record("now"));
    dispatch_after(DISPATCH_TIME_FOREVER, dispatch_get_main_queue(), record("never"));

    // Moves the clock from 50 to 51.5, short of the block due at 52. The longer run below passes
    // 52, and the block must read exactly 52 there, not the time at which the run ends.
    device::RunLoop::main().runFor(1.5);
    EXPECT_EQ(log, (std::vector<std::string> { "now" }));
    device::RunLoop::main().runFor(1000.0);
    EXPECT_EQ(log, (std::vector<std::string> { "now", "two seconds at " + std::to_string(kStart + 2.0) }));
}

TEST_F(DispatchTest, TimeArithmetic)
{
    const dispatch_time_t now = dispatch_time(DISPATCH_TIME_NOW, 0);
    EXPECT_NE(now, DISPATCH_TIME_NOW) << "a point in time is never the NOW marker";
    EXPECT_EQ(dispatch_time(now, 3 * NSEC_PER_SEC) - now, 3 * NSEC_PER_SEC);
    EXPECT_EQ(dispatch_time(dispatch_time(now, 3 * NSEC_PER_SEC), -3 * std::int64_t(NSEC_PER_SEC)), now);

    struct Case {
        const char* what;
        dispatch_time_t when;
        std::int64_t delta;
        dispatch_time_t expected;
    };
    // DISPATCH_TIME_NOW is 0, so the lowest real time is 1. Plain addition in the last row would
    // wrap round to 89, a time long past; it stops one below FOREVER instead.
    const Case cases[] {
        { "before the clock's zero clamps to it", now, std::numeric_limits<std::int64_t>::min(), 1 },
        { "forever stays forever", DISPATCH_TIME_FOREVER, -5, DISPATCH_TIME_FOREVER },
        { "overflow saturates short of forever", DISPATCH_TIME_FOREVER - 10, 100, DISPATCH_TIME_FOREVER - 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(dispatch_time(c.when, c.delta), c.expected) << c.what;
}

} // namespace
