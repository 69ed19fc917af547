#pragma once
// The Home Screen overlay's background material.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBHomeScreenOverlayViewController _updateBackgroundView], "widgetEffects" or
// "libraryEffects": the overlay shows both, so either switch retunes its background.
void homeScreenOverlayUpdateBackgroundView(id self, SEL _cmd);
inline SavedImp<void()> origHomeScreenOverlayUpdateBackgroundView;

} // namespace lumiqa
