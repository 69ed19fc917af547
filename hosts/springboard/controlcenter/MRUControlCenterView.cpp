/*
 * Defines the media module's view and fills it with a title, a scrubber and three buttons. The
 * view itself looks after only its material, added during initWithFrame: and refreshed on each
 * layout pass. Everything else is added by the maker function, with frames worked out once from
 * the frame it is given.
 */
#include "hosts/springboard/controlcenter/MRUControlCenterView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/controlcenter/MRUContinuousSliderView.h"
#include "hosts/springboard/controlcenter/MRUControlCenterButton.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr double kInset = 16;
constexpr double kButtonSide = 36;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(MRUControlCenterViewClass(), self, cmd, frame);
    // The superclass may answer nil or another object, so the material goes only to the object
    // that came back.
    if (self)
        host::addMediaMaterial(self);
    return self;
}

id materialView(id self, SEL) { return host::ivar(self, host::kMaterialIvar); }

// Layout gets the material through the materialView message, so a replaced getter also changes
// which view is laid out.
void layOut(id self) { host::layoutMediaMaterial(self, send<id()>(self, SEL_("materialView"))); }

} // namespace

Class MRUControlCenterViewClass()
{
    static Class cls = defineClass({
        .name = "MRUControlCenterView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kMaterialIvar) },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "materialView", materialView },
            { "layoutSubviews", host::layoutSubviewsThen<MRUControlCenterViewClass, layOut> },
        },
    });
    return cls;
}

id MRUControlCenterViewMake(CGRect frame, const char* title)
{
    id module = host::makeView(MRUControlCenterViewClass(), frame);
    // The corners are set on the material's layer, not the module's, so the module's own layer
    // stays square.
    setCornerRadius(layerOf(host::ivar(module, host::kMaterialIvar)), 20.0);
    // The inset is taken off both sides: a module 163 wide leaves 131 for the title and the
    // scrubber.
    const double width = frame.size.width - 2 * kInset;
    id label = host::makeView(UILabelClass(), CGRectMake(kInset, kInset, width, 20));
    setText(label, NSStr(title));
    setFont(label, boldSystemFontOfSize(15.0));
    setTextColor(label, host::white(1));
    addSubview(module, label);
    addSubview(module, MRUContinuousSliderViewMake(CGRectMake(kInset, 48, width, 14), 0.35));
    // Measured from the foot, so the buttons keep their bottom margin in a taller module: 163 - 16
    // - 36 = 111.
    const double top = frame.size.height - kInset - kButtonSide;
    const char* symbols[] = { "backward.fill", "play.fill", "forward.fill" };
    for (int i = 0; i < 3; ++i) {
        // Spreads the buttons so that the outer two touch the insets. The multiplication by i
        // comes first and is done in double, so halving loses nothing: at width 131 the buttons
        // start at 16, 63.5 and 111, and the last ends at 147, 16 short of 163.
        const double x = kInset + (width - kButtonSide) * i / 2;
        addSubview(module, MRUControlCenterButtonMake(CGRectMake(x, top, kButtonSide, kButtonSide), symbols[i]));
    }
    return module;
}
