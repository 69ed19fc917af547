#pragma once
// Notification toggles. Not restyled yet: their rows pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void()> origToggleControlDidMoveToWindow; // -[NCToggleControl didMoveToWindow]
inline SavedImp<void()> origToggleControlLayoutSubviews;  // -[NCToggleControl layoutSubviews]

} // namespace lumiqa
