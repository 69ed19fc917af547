#pragma once
// Reading a host's objects the way the host itself would, for both the tree dump and the
// renderer: optional messages asked for first, a view's controller found through the view.
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Send.h"

namespace sim {

// The controller whose view `view` is, or none.
id controllerOfView(id view);

} // namespace sim
