#pragma once
// Notification toggles: the glass material behind each toggle, and its glyph and title drawn
// without the host's filters.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[NCToggleControl didMoveToWindow], "notificationEffects": the background material's retune.
void toggleControlDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origToggleControlDidMoveToWindow;

// -[NCToggleControl layoutSubviews], "notificationEffects": glyph, then title, unfiltered.
void toggleControlLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origToggleControlLayoutSubviews;

} // namespace lumiqa
