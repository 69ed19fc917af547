#pragma once
// Notification platters and their content. Not restyled yet: their rows pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void()> origPlatterDidMoveToWindow;        // -[PLPlatterView didMoveToWindow]
inline SavedImp<void()> origSeamlessContentLayoutSubviews; // -[NCNotificationSeamlessContentView layoutSubviews]

} // namespace lumiqa
