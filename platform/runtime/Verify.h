#pragma once
// LMQ_VERIFY(condition, "what it means"): an invariant of the platform's or the simulator's own
// code (the runtime, the layout solver, the renderer), checked in every build, release ones
// included. When one does not hold the process stops at once, saying what failed and where:
// going on would message, lay out or draw from a state the code was written never to reach.
// Mistakes of a caller (an unknown selector, a nil object added to an array) are not
// invariants; they stop with runtimeFatal and the message the phone gives.
#define LMQ_VERIFY(condition, message)                                                                                 \
    (static_cast<bool>(condition) ? static_cast<void>(0)                                                               \
                                  : ::verificationFailed(#condition, message, __FILE__, __LINE__))

// Prints "*** invariant failed at FILE:LINE: MESSAGE (CONDITION)" and aborts.
[[noreturn]] void verificationFailed(const char* condition, const char* message, const char* file, int line);
