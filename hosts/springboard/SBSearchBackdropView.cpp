/*
 * Wraps one material so that it fills the view. setUp creates it in `_materialView`, layOut fits
 * it to the bounds, and didMoveToWindow styles it again from the same kBackdropLook it was made
 * with.
 */
#include "hosts/springboard/SBSearchBackdropView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kBackdropLook {
    .recipe = 3, .groupName = "searchBackdrop", .groupNameBase = "searchBackdrop"
};

void setUp(id self) { host::addMaterialView(self, "_materialView", kBackdropLook); }

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBSearchBackdropViewClass(), self, cmd);
    id material = host::ivar(self, "_materialView");
    host::restyleMaterial(material, kBackdropLook);
}

void layOut(id self) { setFrame(host::ivar(self, "_materialView"), boundsOf(self)); }

} // namespace

Class SBSearchBackdropViewClass()
{
    // The function-local static runs defineClass on the first call; later calls get the same class
    // back.
    static Class cls = defineClass({
        .name = "SBSearchBackdropView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_materialView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBSearchBackdropViewClass, setUp> },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<SBSearchBackdropViewClass, layOut> },
        },
    });
    return cls;
}
