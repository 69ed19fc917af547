#include "hosts/springboard/notifications/NCNotificationViewControllerView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/notifications/NCNotificationListStackDimmingOverlayView.h"
#include "hosts/springboard/notifications/NCNotificationSeamlessContentView.h"
#include "hosts/springboard/notifications/PLPlatterView.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// Equal to the radius PLPlatterView gives its material, so that the shade's corners fall on the
// platter's; change the two together.
constexpr double kCornerRadius = 20;

// The lookup by name runs once and the handle is kept, since a registered class does not change
// its variables.
Ivar stackTransformIvar()
{
    static Ivar found = class_getInstanceVariable(NCNotificationViewControllerViewClass(), "_stackTransform");
    return found;
}

void setUp(id self)
{
    object_ivarStorage<CGAffineTransform>(self, stackTransformIvar()) = CGAffineTransformIdentity;
    id platter = host::makeView(PLPlatterViewClass(), boundsOf(self));
    host::setIvar(self, "_platterView", platter);
    addSubview(self, platter);
    id content = host::makeView(NCNotificationSeamlessContentViewClass(), boundsOf(self));
    host::setIvar(self, "_contentView", content);
    addSubview(platter, content);

    id dimming = host::makeView(NCNotificationListStackDimmingOverlayViewClass(), boundsOf(self));
    setCornerCurve(layerOf(dimming), NSStr("continuous"));
    setCornerRadius(layerOf(dimming), kCornerRadius);
    host::setIvar(self, "_stackDimmingView", dimming);
    addSubview(self, dimming);
}

CGAffineTransform stackTransform(id self, SEL)
{
    return object_ivarStorage<CGAffineTransform>(self, stackTransformIvar());
}

void setStackTransform(id self, SEL, CGAffineTransform transform)
{
    object_ivarStorage<CGAffineTransform>(self, stackTransformIvar()) = transform;
    setNeedsLayout(self);
}

id contentView(id self, SEL) { return host::ivar(self, "_contentView"); }

void configureStackDimmingForTransform(id self, SEL, CGAffineTransform transform)
{
    // Behind the front notification only the platter's edge peeks out: its content is hidden.
    const bool atFront = transform.a >= 1;
    setHidden(host::ivar(self, "_contentView"), !atFront);
    id dimming = host::ivar(self, "_stackDimmingView");
    setHidden(dimming, atFront);
    send<void(double)>(dimming, SEL_("updateDimmingForStackScale:"), transform.a);
}

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    setFrame(host::ivar(self, "_platterView"), bounds);
    setFrame(host::ivar(self, "_contentView"), bounds);
    setFrame(host::ivar(self, "_stackDimmingView"), bounds);
    send<void(CGAffineTransform)>(
        self, SEL_("configureStackDimmingForTransform:"), send<CGAffineTransform()>(self, SEL_("stackTransform")));
}

} // namespace

Class NCNotificationViewControllerViewClass()
{
    static Class cls = defineClass({
        .name = "NCNotificationViewControllerView",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_platterView"),
            objectIvar("_contentView"),
            objectIvar("_stackDimmingView"),
            scalarIvar<CGAffineTransform>("_stackTransform"),
        },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<NCNotificationViewControllerViewClass, setUp> },
            { "stackTransform", stackTransform },
            { "setStackTransform:", setStackTransform },
            { "contentView", contentView },
            { "configureStackDimmingForTransform:", configureStackDimmingForTransform },
            { "layoutSubviews", host::layoutSubviewsThen<NCNotificationViewControllerViewClass, layOut> },
        },
    });
    return cls;
}
