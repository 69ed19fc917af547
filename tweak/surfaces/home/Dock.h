#pragma once
// The dock: a hairline rim over its background, and the background's material retune.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBDockView didMoveToWindow], "dockEffects": builds the rim at the first move and renews
// its outline and constraints at every later one.
void dockDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origDockDidMoveToWindow;

// -[SBDockView layoutSubviews], "dockEffects": retunes the background after the host's layout.
void dockLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origDockLayoutSubviews;

} // namespace lumiqa
