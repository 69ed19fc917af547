#include "hosts/springboard/notifications/NCNotificationListStackDimmingOverlayView.h"

#include "hosts/common/HostViews.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace {

constexpr double kDimmingAlpha = 0.3;
// Each step back in the stack shrinks a notification by 5 % and darkens it by 0.2.
constexpr double kDimmingPerScaleLost = 4.0;
constexpr double kDeepestDimmingAlpha = 0.6;

void setDimming(id self, double alpha) { setBackgroundColor(self, host::colour(0, 0, 0, alpha)); }

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(NCNotificationListStackDimmingOverlayViewClass(), self, cmd, frame);
    if (self)
        setDimming(self, kDimmingAlpha);
    return self;
}

void updateDimmingForStackScale(id self, SEL, double scale)
{
    // Scale 1 gives 0, 0.95 gives 0.2 and 0.9 gives 0.4. From 0.85 down the alpha stays at 0.6,
    // and a scale above 1 is held at 0 instead of going negative.
    setDimming(self, std::clamp((1 - scale) * kDimmingPerScaleLost, 0.0, kDeepestDimmingAlpha));
}

} // namespace

Class NCNotificationListStackDimmingOverlayViewClass()
{
    static Class cls = defineClass({
        .name = "NCNotificationListStackDimmingOverlayView",
        .superclass = UIViewClass(),
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "updateDimmingForStackScale:", updateDimmingForStackScale },
        },
    });
    return cls;
}
