#include "hosts/springboard/SBHLibraryCategoryPodBackgroundView.h"

#include "hosts/common/HostViews.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr double kCornerRadiusRatio = 0.16;

void setOutline(id self)
{
    id layer = host::layerOf(self);
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
    send<void(double)>(layer, SEL_("setCornerRadius:"), host::boundsOf(self).size.width * kCornerRadiusRatio);
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBHLibraryCategoryPodBackgroundViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    send<void(id)>(self, SEL_("setBackgroundColor:"), host::white(0.18));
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
