#pragma once
// How a list controller reads and stores its rows' values: readPreferenceValue: and
// setPreferenceValue:specifier: (see PSListController.h), added to the class as it is built.
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Send.h"

namespace device {

// The list controller's readPreferenceValue: and setPreferenceValue:specifier:.
ClassMembers preferenceValueMembers();

// Whether `value` is of the kind of `model`: text, a number (any number for a number), a
// dictionary, an array, or else the same class. A row shows a stored value in place of its
// default only when it is of the default's kind.
bool sameKind(id value, id model);

} // namespace device
