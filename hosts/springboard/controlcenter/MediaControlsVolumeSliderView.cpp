#include "hosts/springboard/controlcenter/MediaControlsVolumeSliderView.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/foundation/NSNumber.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kBarHeight = 6;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(MediaControlsVolumeSliderViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    host::addMediaMaterial(self);
    id bar = host::makeView(UIViewClass(), CGRectZero);
    setBackgroundColor(bar, host::white(0.9));
    host::setIvar(self, "_barView", bar);
    addSubview(self, bar);
    host::setIvar(self, "_value", NSNumberWithDouble(0));
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(MediaControlsVolumeSliderViewClass(), self, cmd);
    host::layoutMediaMaterial(self, host::ivar(self, host::kMaterialIvar));
    const CGRect bounds = boundsOf(self);
    const double value = send<double()>(host::ivar(self, "_value"), SEL_("doubleValue"));
    setFrame(host::ivar(self, "_barView"),
        CGRectMake(0, (bounds.size.height - kBarHeight) / 2, bounds.size.width * value, kBarHeight));
}

} // namespace

Class MediaControlsVolumeSliderViewClass()
{
    static Class cls = defineClass({
        .name = "MediaControlsVolumeSliderView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kMaterialIvar), objectIvar("_barView"), objectIvar("_value") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}

id MediaControlsVolumeSliderViewMake(CGRect frame, double value)
{
    id slider = host::makeView(MediaControlsVolumeSliderViewClass(), frame);
    host::setIvar(slider, "_value", NSNumberWithDouble(value));
    return slider;
}
