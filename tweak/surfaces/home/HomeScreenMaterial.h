#pragma once
// The Home Screen material views: glass beneath the host's backdrop views, which are hidden or
// stripped of their blending at every layout.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBHomeScreenMaterialView didMoveToWindow], no switch: lays the glass beneath every host
// subview, pinned to the white tint view.
void homeScreenMaterialDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origHomeScreenMaterialDidMoveToWindow;

// -[SBHomeScreenMaterialView layoutSubviews], no switch: hides the host's backdrop again.
void homeScreenMaterialLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origHomeScreenMaterialLayoutSubviews;

} // namespace lumiqa
