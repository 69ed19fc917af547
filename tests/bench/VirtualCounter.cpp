/*
 * Hands out one shared static counter, which callers must not delete.
 */
#include "tests/bench/VirtualCounter.h"

namespace {

struct PlusOne : Counter {
    int value(int x) override { return x + 1; }
};

} // namespace

Counter* makeVirtualCounter()
{
    static PlusOne counter;
    return &counter;
}
