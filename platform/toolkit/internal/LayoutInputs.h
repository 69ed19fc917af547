#pragma once
// A process-wide count of the changes that can move what constraints solve to: a view's frame,
// bounds or centre taking another value, a view entering, leaving or moving among its
// superview's subviews, a view going, a view starting or stopping to translate its mask, and a
// constraint becoming active or inactive or taking another constant. The solver remembers the
// count at which each view last settled, so a solve over views none of which has seen a change
// since is a lookup (see ConstraintSolver.h). Main thread only.
#include <cstdint>

namespace device {

// Records one such change.
void noteLayoutInputChange();

// The count now; it starts above 0, so a view that never settled (0) is never current.
uint64_t layoutInputGeneration();

} // namespace device
