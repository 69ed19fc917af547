#include "hosts/springboard/controlcenter/MediaControlsVolumeSliderView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

void layOut(id self) { host::layoutSliderParts(self, host::ivar(self, host::kMaterialIvar)); }

} // namespace

Class MediaControlsVolumeSliderViewClass()
{
    static Class cls = defineClass({
        .name = "MediaControlsVolumeSliderView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kMaterialIvar), objectIvar("_barView"), objectIvar("_value") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<MediaControlsVolumeSliderViewClass, host::addSliderParts> },
            { "layoutSubviews", host::layoutSubviewsThen<MediaControlsVolumeSliderViewClass, layOut> },
        },
    });
    return cls;
}

id MediaControlsVolumeSliderViewMake(CGRect frame, double value)
{
    return host::makeValueSlider(MediaControlsVolumeSliderViewClass(), frame, value);
}
