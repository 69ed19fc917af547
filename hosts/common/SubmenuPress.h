#pragma once
// A scene's scripted press on a view with a context menu: a finger held on the view until its
// menu is up, lifted, then the "Share App" row tapped to open the submenu.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Object.h"

namespace host {

// Presses `view` at `point` (in its own coordinates) through its long-press recogniser and
// opens the submenu, once the scene is in its window (and only if it is shown).
void pressAndOpenSubmenu(id view, CGPoint point);

} // namespace host
