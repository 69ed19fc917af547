#include "tweak/surfaces/notifications/StackDimming.h"

#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"

#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

} // namespace

id dimmingOverlayBackgroundColor(id self, SEL _cmd)
{
    if (tweakSettings.notificationEffects)
        return clearColor();
    return origDimmingOverlayBackgroundColor(self, _cmd);
}

void dimmingOverlaySetBackgroundColor(id self, SEL _cmd, id colour)
{
    origDimmingOverlaySetBackgroundColor(self, _cmd, tweakSettings.notificationEffects ? clearColor() : colour);
}

// Runs with the switch off too: the dimming view is then shown again, whatever the host chose
// for this place in the stack.
void notificationViewConfigureStackDimming(id self, SEL _cmd, CGAffineTransform transform)
{
    origNotificationViewConfigureStackDimming(self, _cmd, transform);
    setHidden(readField(self, "_stackDimmingView"), tweakSettings.notificationEffects);
}

} // namespace lumiqa
