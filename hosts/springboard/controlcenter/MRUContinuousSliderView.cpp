/*
 * Defines a slider view that leaves nearly all its work to the shared media helpers: they add its
 * parts after initWithFrame:, place them on each layout pass and build a slider with a value. What
 * remains here is the class table and the getter for the material.
 */
#include "hosts/springboard/controlcenter/MRUContinuousSliderView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

id materialView(id self, SEL) { return host::ivar(self, host::kMaterialIvar); }

void layOut(id self) { host::layoutSliderParts(self, materialViewOf(self)); }

} // namespace

Class MRUContinuousSliderViewClass()
{
    // The shared constant names the material's slot here and in the getter, so both refer to the
    // same ivar; the helpers work on this class's slots too.
    static Class cls = defineClass({
        .name = "MRUContinuousSliderView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kMaterialIvar), objectIvar("_barView"), objectIvar("_value") },
        .methods = {
            { "materialView", materialView },
            { "initWithFrame:", host::initWithFrameThen<MRUContinuousSliderViewClass, host::addSliderParts> },
            { "layoutSubviews", host::layoutSubviewsThen<MRUContinuousSliderViewClass, layOut> },
        },
    });
    return cls;
}

id MRUContinuousSliderViewMake(CGRect frame, double value)
{
    return host::makeValueSlider(MRUContinuousSliderViewClass(), frame, value);
}
