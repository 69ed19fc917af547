#include "hosts/springboard/SBHLibraryCategoryPodBackgroundView.h"

#include "hosts/common/HostViews.h"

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
    setCornerRadius(layer, boundsOf(self).size.width * kCornerRadiusRatio);
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBHLibraryCategoryPodBackgroundViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    setBackgroundColor(self, host::white(0.18));
    setOutline(self);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHLibraryCategoryPodBackgroundViewClass(), self, cmd);
    setOutline(self);
}

} // namespace

Class SBHLibraryCategoryPodBackgroundViewClass()
{
    static Class cls = defineClass({
        .name = "SBHLibraryCategoryPodBackgroundView",
        .superclass = UIViewClass(),
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
