#pragma once
// The active constraints of each view: those whose first item it is, in activation order.
// The view owns them (an associated array), so they go when the view goes.
#include "platform/runtime/Ref.h"

#include <vector>

namespace device {

// Appends `constraint` to the active constraints of `view` (its first item).
void addActiveConstraint(id view, id constraint);
// Removes `constraint` from the active constraints of `view`; absent: nothing.
void removeActiveConstraint(id view, id constraint);

// The active constraints of `view`, retained, in activation order. Constraints whose second
// item has been deallocated are dropped from the view here and not returned.
std::vector<Ref<Object>> activeConstraintsOf(id view);

} // namespace device
