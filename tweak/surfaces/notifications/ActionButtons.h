#pragma once
// Notification action buttons: the platter's glass on their backgrounds, and the expanded
// platter's action titles drawn without the host's filters.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[PLPlatterActionButton _layoutBackgroundView], "notificationEffects": the platter retune.
void platterActionLayoutBackgroundView(id self, SEL _cmd);
inline SavedImp<void()> origPlatterActionLayoutBackgroundView;

// -[PLPlatterActionButton _layoutTitleLabel], "notificationEffects": the title unfiltered.
void platterActionLayoutTitleLabel(id self, SEL _cmd);
inline SavedImp<void()> origPlatterActionLayoutTitleLabel;

// -[NCNotificationListCellActionButton _layoutBackgroundView], "notificationEffects": the
// platter retune.
void cellActionLayoutBackgroundView(id self, SEL _cmd);
inline SavedImp<void()> origCellActionLayoutBackgroundView;

} // namespace lumiqa
