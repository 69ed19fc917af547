/*
 * Supplies the time in seconds, either from the system's steady clock or from a manual value that
 * moves when told to. Two atomics hold the mode and the manual time, so the functions can be
 * called from several threads.
 */
#include "platform/foundation/Clock.h"

#include <atomic>
#include <chrono>

namespace device {

namespace {
std::atomic<bool> manualMode { false };
std::atomic<double> manualNow { 0.0 };
} // namespace

double clockNow()
{
    if (manualMode.load(std::memory_order_acquire))
        return manualNow.load(std::memory_order_acquire);
    // A steady clock has no fixed relation to the calendar, so differences between readings are
    // what carry meaning.
    auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

bool usingManualClock() { return manualMode.load(std::memory_order_acquire); }

void useManualClock(double start)
{
    // The time is stored before the mode, so a thread that sees manual mode on also sees this
    // start value, not a stale one.
    manualNow.store(start, std::memory_order_release);
    manualMode.store(true, std::memory_order_release);
}

void advanceManualClock(double seconds)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!manualMode.load(std::memory_order_acquire) || !(seconds > 0.0))
        return;
    double current = manualNow.load(std::memory_order_acquire);
    // A failed exchange reloads `current`, so concurrent advances add up: from 10, steps of 2 and
    // 3 end at 15.
    while (!manualNow.compare_exchange_weak(current, current + seconds, std::memory_order_acq_rel)) { }
}

void advanceManualClockTo(double time)
{
    if (!manualMode.load(std::memory_order_acquire))
        return;
    double current = manualNow.load(std::memory_order_acquire);
    // The comparison is repeated after a failed exchange, so the clock is not set back if another
    // thread has already moved it past `time`.
    while (time > current && !manualNow.compare_exchange_weak(current, time, std::memory_order_acq_rel)) { }
}

void useRealClock() { manualMode.store(false, std::memory_order_release); }

} // namespace device
