#pragma once
// The run loop's clock, in seconds. By default it is the real monotonic clock (its zero is
// arbitrary, so only differences mean anything). The simulator can switch to a manual clock
// that stands still until its owner, or a run loop running for a set time, moves it forward:
// time is then virtual, so the run loop never waits and timers fire at exactly their due
// times. The clock is process-wide and may be read from any thread.

namespace device {

// Current time of the clock in use, in seconds.
double clockNow();

// True while the manual clock is in use.
bool usingManualClock();

// Switches to a manual clock that reads `start` until advanced.
void useManualClock(double start = 0.0);

// Moves the manual clock forward by `seconds` (negative amounts are ignored: the clock never
// runs backwards). Does nothing while the real clock is in use.
void advanceManualClock(double seconds);

// Moves the manual clock forward to exactly `time` when that is later than now (the run loop
// uses this to land on a timer's due time without rounding error). Does nothing while the real
// clock is in use.
void advanceManualClockTo(double time);

// Switches back to the real monotonic clock.
void useRealClock();

} // namespace device
