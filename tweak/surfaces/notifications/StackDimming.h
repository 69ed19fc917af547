#pragma once
// The notification stack's dimming: the shade over the notifications behind the front one
// stays clear, and is hidden after every stack configuration.
#include "platform/foundation/Geometry.h"
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[NCNotificationListStackDimmingOverlayView backgroundColor], "notificationEffects": the
// clear colour while on, without asking the host.
id dimmingOverlayBackgroundColor(id self, SEL _cmd);
inline SavedImp<id()> origDimmingOverlayBackgroundColor;

// -[NCNotificationListStackDimmingOverlayView setBackgroundColor:], "notificationEffects": the
// host stores the clear colour while on.
void dimmingOverlaySetBackgroundColor(id self, SEL _cmd, id colour);
inline SavedImp<void(id)> origDimmingOverlaySetBackgroundColor;

// -[NCNotificationViewControllerView configureStackDimmingForTransform:], "notificationEffects"
// as a value: the stack dimming view ends hidden while on and shown while off.
void notificationViewConfigureStackDimming(id self, SEL _cmd, CGAffineTransform transform);
inline SavedImp<void(CGAffineTransform)> origNotificationViewConfigureStackDimming;

} // namespace lumiqa
