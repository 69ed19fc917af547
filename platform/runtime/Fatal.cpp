/*
 * Ends the process on an error the runtime cannot go on from, after writing one line to stderr
 * that says what failed.
 */
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Verify.h"

#include <cstdio>
#include <cstdlib>

void runtimeFatal(const std::string& message)
{
    std::fprintf(stderr, "*** runtime: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

void verificationFailed(const char* condition, const char* message, const char* file, int line)
{
    std::fprintf(stderr, "*** invariant failed at %s:%d: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}
