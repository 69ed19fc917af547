#pragma once
// The notification stack's dimming. Not restyled yet: its rows pass through to the host.
#include "platform/foundation/Geometry.h"
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[NCNotificationListStackDimmingOverlayView backgroundColor] and setBackgroundColor:
inline SavedImp<id()> origDimmingOverlayBackgroundColor;
inline SavedImp<void(id)> origDimmingOverlaySetBackgroundColor;
// -[NCNotificationViewControllerView configureStackDimmingForTransform:]
inline SavedImp<void(CGAffineTransform)> origNotificationViewConfigureStackDimming;

} // namespace lumiqa
