#pragma once
// Notification platters and their content: the platter's glass material, and the content's
// time stamp drawn without the host's filters.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[PLPlatterView didMoveToWindow], "notificationEffects": the platter material's retune.
void platterDidMoveToWindow(id self, SEL _cmd);
inline SavedImp<void()> origPlatterDidMoveToWindow;

// -[NCNotificationSeamlessContentView layoutSubviews], "notificationEffects": the label of field
// _importantTextLabel unfiltered.
void seamlessContentLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origSeamlessContentLayoutSubviews;

} // namespace lumiqa
