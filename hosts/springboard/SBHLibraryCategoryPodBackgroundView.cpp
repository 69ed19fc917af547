/*
 * Defines a plain platter view whose corner radius follows its width. Creation sets the fill and
 * the outline through setUp; a layout pass goes back through setOutline, so the radius is worked
 * out again after a resize while the fill is left as it was.
 */
#include "hosts/springboard/SBHLibraryCategoryPodBackgroundView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kCornerRadiusRatio = 0.16;

void setOutline(id self)
{
    id layer = layerOf(self);
    setContinuousCorners(layer, true);
    // A width of 150 gives a radius of 24; the height plays no part.
    setCornerRadius(layer, boundsOf(self).size.width * kCornerRadiusRatio);
}

void setUp(id self)
{
    setBackgroundColor(self, host::white(0.18));
    setOutline(self);
}

void layOut(id self) { setOutline(self); }

} // namespace

Class SBHLibraryCategoryPodBackgroundViewClass()
{
    static Class cls = defineClass({
        .name = "SBHLibraryCategoryPodBackgroundView",
        .superclass = UIViewClass(),
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBHLibraryCategoryPodBackgroundViewClass, setUp> },
            { "layoutSubviews", host::layoutSubviewsThen<SBHLibraryCategoryPodBackgroundViewClass, layOut> },
        },
    });
    return cls;
}
