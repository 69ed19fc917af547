/*
 * Turns dispatch calls into work on the main run loop, after one shared check of the queue and the
 * block. Times count nanoseconds of the run loop's clock plus one, and both dispatch_time and
 * dispatch_after take their reading from nowTime. dispatch_after subtracts such a reading from the
 * target, so the added one cancels out and a plain delay in seconds reaches the loop.
 */
#include "platform/foundation/Dispatch.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"

#include <cmath>
#include <limits>

struct dispatch_queue_s {
    const char* label;
};

namespace {

dispatch_queue_s mainQueue { "main" };

bool acceptable(const char* call, dispatch_queue_t queue, const dispatch_block_t& block)
{
    if (queue != &mainQueue) {
        device::systemLog(std::string(call) + ": ignored work for a queue that is not the main queue");
        return false;
    }
    if (!block) {
        device::systemLog(std::string(call) + ": ignored an empty block");
        return false;
    }
    return true;
}

// The clock's current time as a dispatch_time_t.
std::uint64_t nowTime()
{
    double nanoseconds = std::floor(device::clockNow() * 1e9);
    // Written as a negation so that NaN also ends up here; 1 stands for the clock's zero.
    if (!(nanoseconds > 0.0))
        return 1;
    // 9.0e18 lies below the largest signed 64-bit value, so the cast below is always in range.
    if (nanoseconds >= 9.0e18)
        return DISPATCH_TIME_FOREVER - 1;
    return static_cast<std::uint64_t>(nanoseconds) + 1;
}

} // namespace

dispatch_queue_t dispatch_get_main_queue() { return &mainQueue; }

void dispatch_async(dispatch_queue_t queue, dispatch_block_t block)
{
    if (acceptable("dispatch_async", queue, block))
        device::RunLoop::main().perform(std::move(block));
}

dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t deltaNanoseconds)
{
    if (when == DISPATCH_TIME_FOREVER)
        return DISPATCH_TIME_FOREVER;
    std::uint64_t base = when == DISPATCH_TIME_NOW ? nowTime() : when;
    if (deltaNanoseconds >= 0) {
        std::uint64_t delta = static_cast<std::uint64_t>(deltaNanoseconds);
        // Compares by subtraction because base + delta could wrap round. A sum too large stops one
        // short of DISPATCH_TIME_FOREVER, so a finite time never turns into "never".
        return delta >= DISPATCH_TIME_FOREVER - 1 - base ? DISPATCH_TIME_FOREVER - 1 : base + delta;
    }
    // Magnitude of a negative delta, computed without overflowing on INT64_MIN.
    std::uint64_t back = static_cast<std::uint64_t>(-(deltaNanoseconds + 1)) + 1;
    // Stops at 1, since 0 would read as DISPATCH_TIME_NOW: base 5 moved by -5 gives 1, moved by -3
    // gives 2.
    return back >= base ? 1 : base - back;
}

void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block)
{
    if (!acceptable("dispatch_after", queue, block) || when == DISPATCH_TIME_FOREVER)
        return;
    if (when == DISPATCH_TIME_NOW) {
        device::RunLoop::main().performAfter(0.0, std::move(block));
        return;
    }
    // Convert on whole nanoseconds so that a delay lands exactly on the clock's reading.
    std::uint64_t now = nowTime();
    // The values are unsigned, so a past time must be tested before subtracting. With when
    // 2500000001 and now 1 the delay is 2.5 seconds.
    double delay = when > now ? static_cast<double>(when - now) / 1e9 : 0.0;
    device::RunLoop::main().performAfter(delay, std::move(block));
}
