#include "hosts/springboard/SBHStackConfigurationApertureView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr host::MaterialLook kMaterialLook {
    .recipe = 1, .groupName = "stackConfigurationAperture", .groupNameBase = "stackConfigurationAperture"
};
constexpr double kCornerRadius = 36;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBHStackConfigurationApertureViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id layer = host::layerOf(self);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), kCornerRadius);
    send<void(bool)>(self, SEL_("setClipsToBounds:"), true);

    id filterView = host::makeView(UIViewClass(), host::boundsOf(self));
    send<void(id)>(filterView, SEL_("setBackgroundColor:"), host::colour(0, 0, 0, 0.2));
    send<void(id)>(host::layerOf(filterView), SEL_("setFilters:"), NSArrayOf({ NSStr("gaussianBlur") }));
    host::setIvar(self, "_backgroundFilterView", filterView);
    host::addSubview(self, filterView);

    id material = host::makeMaterialView(kMaterialLook.recipe, kMaterialLook.weighting, host::boundsOf(self));
    host::setIvar(self, "_backgroundMaterialView", material);
    host::addSubview(self, material);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHStackConfigurationApertureViewClass(), self, cmd);
    const CGRect bounds = host::boundsOf(self);
    id filterView = host::ivar(self, "_backgroundFilterView");
    host::setFrame(filterView, bounds);
    send<void(bool)>(filterView, SEL_("setHidden:"), false);
    id material = host::ivar(self, "_backgroundMaterialView");
    host::setFrame(material, bounds);
    host::applyMaterialLook(material, kMaterialLook);
}

} // namespace

Class SBHStackConfigurationApertureViewClass()
{
    static Class cls = defineClass({
        .name = "SBHStackConfigurationApertureView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_backgroundFilterView"), objectIvar("_backgroundMaterialView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
