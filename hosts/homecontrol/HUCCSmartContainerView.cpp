/*
 * Keeps one material filling a container view. setUp makes it straight after the superclass's
 * initialiser, and layOut fits it to the bounds and applies the look again on each layout pass.
 */
#include "hosts/homecontrol/HUCCSmartContainerView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr host::MaterialLook kLook { .recipe = 6, .groupName = "homeControls", .groupNameBase = "homeControls" };

// The material starts with only its recipe and weighting; the group names first reach it in
// layOut.
void setUp(id self) { host::addMaterialView(self, "_animationView", kLook); }

id animationView(id self, SEL) { return host::ivar(self, "_animationView"); }

void layOut(id self)
{
    // Fetched through the accessor message rather than the ivar, so an overridden or replaced
    // animationView decides which view is laid out.
    id material = send<id()>(self, SEL_("animationView"));
    setFrame(material, boundsOf(self));
    host::applyMaterialLook(material, kLook);
}

} // namespace

Class HUCCSmartContainerViewClass()
{
    static Class cls = defineClass({
        .name = "HUCCSmartContainerView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_animationView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<HUCCSmartContainerViewClass, setUp> },
            { "animationView", animationView },
            { "layoutSubviews", host::layoutSubviewsThen<HUCCSmartContainerViewClass, layOut> },
        },
    });
    return cls;
}
