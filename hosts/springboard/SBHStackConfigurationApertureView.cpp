/*
 * Makes a rounded, clipped panel with two full-size backgrounds, a translucent black view and a
 * material in front of it. setUp creates them in that order and fixes the corner shape; layOut
 * fits both to the bounds and sets the filter view's visibility and the material's look again. A
 * change made elsewhere to those properties lasts until the next layout pass, whereas the corners,
 * the black fill and the blur filter are set once, in setUp.
 */
#include "hosts/springboard/SBHStackConfigurationApertureView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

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

void setUp(id self)
{
    id layer = layerOf(self);
    setCornerCurve(layer, NSStr("continuous"));
    setCornerRadius(layer, kCornerRadius);
    // Without clipping, the radius would round the layer's own background but not the square
    // subviews that fill it.
    setClipsToBounds(self, true);

    id filterView = host::makeView(UIViewClass(), boundsOf(self));
    setBackgroundColor(filterView, host::colour(0, 0, 0, 0.2));
    setFilters(layerOf(filterView), NSArrayOf({ NSStr("gaussianBlur") }));
    host::setIvar(self, "_backgroundFilterView", filterView);
    addSubview(self, filterView);

    host::addMaterialView(self, "_backgroundMaterialView", kMaterialLook);
}

void layOut(id self)
{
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
            { "initWithFrame:", host::initWithFrameThen<SBHStackConfigurationApertureViewClass, setUp> },
            { "layoutSubviews", host::layoutSubviewsThen<SBHStackConfigurationApertureViewClass, layOut> },
        },
    });
    return cls;
}
