/*
 * Prints the message to stderr and aborts, so callers never regain control.
 */
#include "platform/runtime/Runtime.h"

#include <cstdio>
#include <cstdlib>

void runtimeFatal(const std::string& message)
{
    std::fprintf(stderr, "*** runtime: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}
