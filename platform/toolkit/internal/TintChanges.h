#pragma once
// Telling views that their tint colour changed: the view itself and every descendant that
// inherits its tint (has none of its own) hear tintColorDidChange, parents first.
#include "platform/runtime/Send.h"

namespace device {

// The tint colour `view` answers now, kept so that it can be compared after a change.
Ref<Object> tintOf(id view);

// Sends tintColorDidChange to `view` and its inheriting descendants when the tint it answers
// now differs from `before`.
void tintChangedFrom(id view, id before);

} // namespace device
