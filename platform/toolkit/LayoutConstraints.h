#pragma once
// What the tree dump and the simulator read about a view's layout constraints.
#include "platform/runtime/Object.h"

namespace device {

// The number of active constraints whose first item is `view` (0 for none). A constraint whose
// second item has been deallocated no longer counts.
long activeConstraintCount(id view);

} // namespace device
