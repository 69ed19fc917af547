/*
 * Counts a view's active constraints by the size of its list.
 */
#include "platform/toolkit/LayoutConstraints.h"

#include "platform/toolkit/internal/ActiveConstraints.h"

namespace device {

long activeConstraintCount(id view) { return static_cast<long>(activeConstraintsOf(view).size()); }

} // namespace device
