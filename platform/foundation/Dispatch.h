#pragma once
// libdispatch-shaped calls for the main queue, the only queue this platform has. Work given
// to the main queue runs on the main run loop (RunLoop::main()), in FIFO order with the
// loop's other queued work; dispatch_after runs it as a run-loop timer.
//
// A dispatch_time_t is a point on the run loop's clock in nanoseconds, offset by one so that
// no point in time equals DISPATCH_TIME_NOW; DISPATCH_TIME_FOREVER is never reached.
#include <cstdint>
#include <functional>

struct dispatch_queue_s;
using dispatch_queue_t = dispatch_queue_s*;
using dispatch_time_t = std::uint64_t;
using dispatch_block_t = std::function<void()>;

inline constexpr dispatch_time_t DISPATCH_TIME_NOW = 0;
inline constexpr dispatch_time_t DISPATCH_TIME_FOREVER = ~0ull;
inline constexpr std::uint64_t NSEC_PER_SEC = 1000000000ull;
inline constexpr std::uint64_t NSEC_PER_MSEC = 1000000ull;
inline constexpr std::uint64_t NSEC_PER_USEC = 1000ull;
inline constexpr std::uint64_t USEC_PER_SEC = 1000000ull;

// The main queue; the same pointer every time.
dispatch_queue_t dispatch_get_main_queue();

// Queues `block` on `queue`. A null queue or an empty block is logged and ignored.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);

// `when` (DISPATCH_TIME_NOW meaning the current time) moved by `deltaNanoseconds`.
// Never earlier than the clock's zero; FOREVER stays FOREVER.
dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t deltaNanoseconds);

// Queues `block` on `queue` once the clock reaches `when` (at once if it already has).
// A block for DISPATCH_TIME_FOREVER never runs. A null queue or empty block is logged and ignored.
void dispatch_after(dispatch_time_t when, dispatch_queue_t queue, dispatch_block_t block);
