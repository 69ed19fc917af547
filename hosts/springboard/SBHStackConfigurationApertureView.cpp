#include "hosts/springboard/SBHStackConfigurationApertureView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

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
    id layer = layerOf(self);
    setCornerCurve(layer, NSStr("continuous"));
    setCornerRadius(layer, kCornerRadius);
    setClipsToBounds(self, true);

    id filterView = host::makeView(UIViewClass(), boundsOf(self));
    setBackgroundColor(filterView, host::colour(0, 0, 0, 0.2));
    setFilters(layerOf(filterView), NSArrayOf({ NSStr("gaussianBlur") }));
    host::setIvar(self, "_backgroundFilterView", filterView);
    addSubview(self, filterView);

    id material = host::makeMaterialView(kMaterialLook.recipe, kMaterialLook.weighting, boundsOf(self));
    host::setIvar(self, "_backgroundMaterialView", material);
    addSubview(self, material);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHStackConfigurationApertureViewClass(), self, cmd);
    const CGRect bounds = boundsOf(self);
    id filterView = host::ivar(self, "_backgroundFilterView");
    setFrame(filterView, bounds);
    setHidden(filterView, false);
    id material = host::ivar(self, "_backgroundMaterialView");
    setFrame(material, bounds);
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
