#pragma once
// The glass retune shared by a notification platter and its action buttons, each of which
// answers its material through its own `backgroundView`.
#include "platform/runtime/Send.h"

namespace lumiqa {

// The retune of the view `owner` answers to `backgroundView`, asked for afresh before each
// setter. Neither in-place filtering nor the dynamic recipe is retuned: the host's stay.
void retunePlatterMaterial(id owner);

} // namespace lumiqa
