#include "platform/toolkit/internal/ConstraintSolver.h"

namespace device {

// No constraints exist yet, so there is nothing to solve.
void applyConstraints(id) { }

} // namespace device
