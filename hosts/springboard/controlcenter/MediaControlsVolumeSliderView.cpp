#include "hosts/springboard/controlcenter/MediaControlsVolumeSliderView.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(MediaControlsVolumeSliderViewClass(), self, cmd);
    host::layoutSliderParts(self, host::ivar(self, host::kMaterialIvar));
}

} // namespace

Class MediaControlsVolumeSliderViewClass()
{
    static Class cls = defineClass({
        .name = "MediaControlsVolumeSliderView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kMaterialIvar), objectIvar("_barView"), objectIvar("_value") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<MediaControlsVolumeSliderViewClass, host::addSliderParts> },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}

id MediaControlsVolumeSliderViewMake(CGRect frame, double value)
{
    return host::makeValueSlider(MediaControlsVolumeSliderViewClass(), frame, value);
}
