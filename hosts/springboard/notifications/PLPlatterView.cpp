/*
 * Keeps a single rounded material filling a view, so that content added to the view lies on it.
 * The material is created at init, given its look again on window changes, and fitted to the view
 * on layout.
 */
#include "hosts/springboard/notifications/PLPlatterView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kPlatterLook { .recipe = 1, .groupName = "platters", .groupNameBase = "platters" };
constexpr double kCornerRadius = 20;

void setUp(id self)
{
    id background = host::addMaterialView(self, "_backgroundView", kPlatterLook);
    // The corner curve does not depend on size, so it is set once here, while the radius is set in
    // layOut.
    setCornerCurve(layerOf(background), NSStr("continuous"));
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(PLPlatterViewClass(), self, cmd);
    id background = backgroundViewOf(self);
    host::restyleMaterial(background, kPlatterLook);
}

void layOut(id self)
{
    id background = host::ivar(self, "_backgroundView");
    // Bounds, not the frame, because the background lives in the platter's own coordinates: a
    // platter of 300 by 80 at (10, 40) gets a background at (0, 0).
    setFrame(background, boundsOf(self));
    setCornerRadius(layerOf(background), kCornerRadius);
}

} // namespace

Class PLPlatterViewClass()
{
    static Class cls = defineClass({
        .name = "PLPlatterView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<PLPlatterViewClass, setUp> },
            { "backgroundView", backgroundView },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<PLPlatterViewClass, layOut> },
        },
    });
    return cls;
}
