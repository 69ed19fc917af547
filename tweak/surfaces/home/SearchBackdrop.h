#pragma once
// SpringBoard's search backdrop.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBSearchBackdropView didMoveToWindow], "spotlightEffects": the backdrop belongs to search,
// so it follows that switch, not the App Library's.
void searchBackdropDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origSearchBackdropDidMoveToWindow;

} // namespace lumiqa
