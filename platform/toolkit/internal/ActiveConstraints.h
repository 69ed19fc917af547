#pragma once
// The active constraints of each view, kept twice: under their first item, which owns them,
// and under their second item (when that is another view), so a layout pass finds every
// constraint that can move a view from the view alone. Both lists are fields of their view
// (ViewObject), in activation order (a constraint activated again is appended with its new
// number), so they go when the view goes.
#include "platform/runtime/Ref.h"

#include <span>
#include <vector>

namespace device {

// Appends `constraint` to the active constraints of `view` (its first item) and to the list of
// its second item.
void addActiveConstraint(id view, id constraint);
// Removes `constraint` from the active constraints of `view` (none: its first item has gone)
// and from the list of its second item; absent: nothing.
void removeActiveConstraint(id view, id constraint);

// The active constraints of `view` as they are kept, in activation order (none for anything
// but a view), for a look through them that changes nothing.
std::span<const Ref<Object>> keptActiveConstraintsOf(id view);

// The active constraints of `view`, retained, in activation order. Constraints whose second
// item has been deallocated are dropped from the view here and not returned.
std::vector<Ref<Object>> activeConstraintsOf(id view);

// The active constraints whose second item is `view` and whose first item is another view,
// retained, in activation order. Those whose first item has been deallocated (so they are no
// longer active) are dropped from the list here and not returned.
std::vector<Ref<Object>> constraintsNamingAsSecondItem(id view);

} // namespace device
