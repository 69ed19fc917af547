/*
 * Holds one unlocked global counter that one function raises and another reads.
 */
#include "platform/toolkit/internal/LayoutInputs.h"

namespace device {

namespace {

uint64_t gGeneration = 1;

} // namespace

void noteLayoutInputChange() { ++gGeneration; }

uint64_t layoutInputGeneration() { return gGeneration; }

} // namespace device
