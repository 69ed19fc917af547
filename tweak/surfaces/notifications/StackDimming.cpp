#include "tweak/surfaces/notifications/StackDimming.h"

#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"

#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

id clearColour() { return send<id()>(objc_getClass("UIColor"), SEL_("clearColor")); }

} // namespace

id dimmingOverlayBackgroundColor(id self, SEL _cmd)
{
    if (tweakSettings.notificationEffects)
        return clearColour();
    return origDimmingOverlayBackgroundColor(self, _cmd);
}

void dimmingOverlaySetBackgroundColor(id self, SEL _cmd, id colour)
{
    origDimmingOverlaySetBackgroundColor(self, _cmd, tweakSettings.notificationEffects ? clearColour() : colour);
}

// Runs with the switch off too: the dimming view is then shown again, whatever the host chose
// for this place in the stack.
void notificationViewConfigureStackDimming(id self, SEL _cmd, CGAffineTransform transform)
{
    origNotificationViewConfigureStackDimming(self, _cmd, transform);
    setHidden(readField(self, "_stackDimmingView"), tweakSettings.notificationEffects);
}

} // namespace lumiqa
