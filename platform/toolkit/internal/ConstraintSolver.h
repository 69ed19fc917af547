#pragma once
// Turns the active layout constraints of a view tree into frames; the first step of a layout
// pass (see platform/toolkit/LayoutPass.h).
#include "platform/runtime/Send.h"

namespace device {

// Gives every view of `rootView`'s tree whose translatesAutoresizingMaskIntoConstraints is off
// the frame its active constraints define.
void applyConstraints(id rootView);

} // namespace device
