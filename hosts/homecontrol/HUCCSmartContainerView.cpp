#include "hosts/homecontrol/HUCCSmartContainerView.h"

#include "hosts/common/HostViews.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr host::MaterialLook kLook { .recipe = 6, .groupName = "homeControls", .groupNameBase = "homeControls" };

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(HUCCSmartContainerViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id material = host::makeMaterialView(kLook.recipe, kLook.weighting, boundsOf(self));
    host::setIvar(self, "_animationView", material);
    addSubview(self, material);
    return self;
}

id animationView(id self, SEL) { return host::ivar(self, "_animationView"); }

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(HUCCSmartContainerViewClass(), self, cmd);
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
            { "initWithFrame:", initWithFrame },
            { "animationView", animationView },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
