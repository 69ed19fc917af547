#pragma once
// The cover sheet over the wallpaper: the clock, the notification list (a section header with
// its toggles, a single notification, a stack of three, a cell swiped open to its actions, an
// expanded notification with its action buttons, a widget with its short-look button) and the
// flashlight and camera buttons, the flashlight turned on. Answers a new, autoreleased view.
#include "platform/runtime/Send.h"

id buildCoverSheet();
