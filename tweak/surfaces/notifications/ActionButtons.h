#pragma once
// Notification action buttons. Not restyled yet: their rows pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void()> origPlatterActionLayoutBackgroundView; // -[PLPlatterActionButton _layoutBackgroundView]
inline SavedImp<void()> origPlatterActionLayoutTitleLabel;     // -[PLPlatterActionButton _layoutTitleLabel]
// -[NCNotificationListCellActionButton _layoutBackgroundView]
inline SavedImp<void()> origCellActionLayoutBackgroundView;

} // namespace lumiqa
