#include "tweak/surfaces/notifications/StackDimming.h"

#include "platform/foundation/Geometry.h"

namespace {

// -[NCNotificationListStackDimmingOverlayView backgroundColor], SpringBoardGroup.
SavedImp<id()> origDimmingOverlayBackgroundColor;
id dimmingOverlayBackgroundColor(id self, SEL _cmd)
{
    // While "notificationEffects" is on this will answer the clear colour without calling the host.
    return origDimmingOverlayBackgroundColor(self, _cmd);
}

// -[NCNotificationListStackDimmingOverlayView setBackgroundColor:], SpringBoardGroup.
SavedImp<void(id)> origDimmingOverlaySetBackgroundColor;
void dimmingOverlaySetBackgroundColor(id self, SEL _cmd, id colour)
{
    // While "notificationEffects" is on the host will receive the clear colour instead.
    origDimmingOverlaySetBackgroundColor(self, _cmd, colour);
}

// -[NCNotificationViewControllerView configureStackDimmingForTransform:], SpringBoardGroup.
SavedImp<void(CGAffineTransform)> origNotificationViewConfigureStackDimming;
void notificationViewConfigureStackDimming(id self, SEL _cmd, CGAffineTransform transform)
{
    origNotificationViewConfigureStackDimming(self, _cmd, transform);
}

} // namespace

MethodHook dimmingOverlayBackgroundColorHook()
{
    return hook(&dimmingOverlayBackgroundColor, &origDimmingOverlayBackgroundColor);
}

MethodHook dimmingOverlaySetBackgroundColorHook()
{
    return hook(&dimmingOverlaySetBackgroundColor, &origDimmingOverlaySetBackgroundColor);
}

MethodHook notificationViewConfigureStackDimmingHook()
{
    return hook(&notificationViewConfigureStackDimming, &origNotificationViewConfigureStackDimming);
}
