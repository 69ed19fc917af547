/*
 * A slider keeps its value and range as numbers and derives the places of its three part views
 * from them at layout. A touch goes through follow, which turns the finger's place into a value
 * and sends setValue:; that clamps, stores and asks for a layout, and layoutSubviews then moves
 * the parts. Changes to either end of the range go through setValue: as well, so the stored value
 * is fitted to the range again. Layout and touch use the same geometry in opposite directions, so
 * a change to one needs the matching change in the other.
 */
#include "platform/toolkit/UISlider.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIView.h"

#include <algorithm>
#include <cmath>

namespace {

// These strings have to match the ivar names declared in UISliderClass().
struct SliderIvars {
    Ivar value = class_getInstanceVariable(UISliderClass(), "_value");
    Ivar minimum = class_getInstanceVariable(UISliderClass(), "_minimumValue");
    Ivar maximum = class_getInstanceVariable(UISliderClass(), "_maximumValue");
    Ivar track = class_getInstanceVariable(UISliderClass(), "_trackView");
    Ivar fill = class_getInstanceVariable(UISliderClass(), "_fillView");
    Ivar thumb = class_getInstanceVariable(UISliderClass(), "_thumbView");
};

const SliderIvars& ivars() { return lookedUpOnce<SliderIvars>(); }

double& number(id self, Ivar ivar) { return object_ivarStorage<double>(self, ivar); }

// A part of the slider: drawn only, the slider takes the touches.
id addPart(id self, Ivar ivar, id colour, double radius)
{
    // adopt takes over the reference that alloc and init hand out, so it isn't counted twice. The
    // id returned at the end is borrowed: the local reference is gone by then, and the slider's
    // hold on its part keeps it alive.
    Ref<Object> part
        = adopt(send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    send<void(id)>(part, SEL_("setBackgroundColor:"), colour);
    send<void(bool)>(part, SEL_("setUserInteractionEnabled:"), false);
    send<void(double)>(send<id()>(part, SEL_("layer")), SEL_("setCornerRadius:"), radius);
    object_setIvar(self, ivar, part);
    send<void(id)>(self, SEL_("addSubview:"), part.get());
    return part;
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UISliderClass(), self, _cmd, frame);
    // The superclass may return null, so the ivars are touched after this check.
    if (!self)
        return nullptr;
    // Value and minimum are not set here, so the range starts as 0 to 1 from their zeroed storage.
    number(self, ivars().maximum) = 1;
    // The order of these calls is the drawing order: the fill covers the track and the thumb lies
    // over both.
    addPart(self, ivars().track, UIColorWithRGBA(0.47, 0.47, 0.5, 0.2), kSliderTrackHeight / 2);
    addPart(self, ivars().fill, systemBlueColor(), kSliderTrackHeight / 2);
    id thumb = addPart(self, ivars().thumb, whiteColor(), kSliderThumbSide / 2);
    id layer = send<id()>(thumb, SEL_("layer"));
    setShadowColor(layer, CGColorOf(blackColor()));
    setShadowOpacity(layer, 0.2F);
    setShadowRadius(layer, 3.0);
    setShadowOffset(layer, CGSizeMake(0, 2));
    return self;
}

double value(id self, SEL) { return number(self, ivars().value); }
void setValue(id self, SEL, double value)
{
    const double low = number(self, ivars().minimum), high = number(self, ivars().maximum);
    // A NaN or infinite value becomes the minimum, which keeps it out of the frames worked out
    // from it. The inner maximum keeps the limits in order while the minimum is above the maximum:
    // with 5 and 1, every value becomes 5.
    number(self, ivars().value) = std::isfinite(value) ? std::clamp(value, low, std::max(low, high)) : low;
    send<void()>(self, SEL_("setNeedsLayout"));
}
// The animated flag is ignored; the value is set at once.
void setValueAnimated(id self, SEL, double value, bool) { send<void(double)>(self, SEL_("setValue:"), value); }
double minimumValue(id self, SEL) { return number(self, ivars().minimum); }
void setMinimumValue(id self, SEL, double minimum)
{
    number(self, ivars().minimum) = minimum;
    // Sending the old value again fits it to the new range: a value of 0.2 becomes 0.4 when the
    // minimum rises to 0.4. No control event is sent for this.
    send<void(double)>(self, SEL_("setValue:"), number(self, ivars().value));
}
double maximumValue(id self, SEL) { return number(self, ivars().maximum); }
void setMaximumValue(id self, SEL, double maximum)
{
    number(self, ivars().maximum) = maximum;
    send<void(double)>(self, SEL_("setValue:"), number(self, ivars().value));
}

CGSize sizeThatFits(id self, SEL, CGSize fitting)
{
    // Without a width to fit, the current width is kept.
    return CGSizeMake(
        fitting.width > 0 ? fitting.width : send<CGRect()>(self, SEL_("bounds")).size.width, kSliderHeight);
}

// The share of the range the value stands at, 0 to 1.
double fraction(id self)
{
    const double low = number(self, ivars().minimum), high = number(self, ivars().maximum);
    // A value of 15 in a range of 10 to 30 gives 0.25. An empty or reversed range gives 0, which
    // also avoids dividing by zero.
    return high > low ? (number(self, ivars().value) - low) / (high - low) : 0;
}

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UISliderClass(), self, _cmd);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    // The distance the thumb's centre can travel, half a thumb short of each edge; a slider
    // narrower than its thumb gets 0 instead of a negative width. At 228 wide the run is 200, so a
    // share of 0.25 puts the centre at 14 + 50 = 64, makes the fill 50 wide and places the thumb
    // from 50 to 78.
    const double run = std::max(0.0, bounds.size.width - kSliderThumbSide);
    const double middle = bounds.size.height / 2;
    const double centre = kSliderThumbSide / 2 + run * fraction(self);
    const double trackTop = middle - kSliderTrackHeight / 2;
    send<void(CGRect)>(object_getIvar(self, ivars().track), SEL_("setFrame:"),
        CGRectMake(kSliderThumbSide / 2, trackTop, run, kSliderTrackHeight));
    send<void(CGRect)>(object_getIvar(self, ivars().fill), SEL_("setFrame:"),
        CGRectMake(kSliderThumbSide / 2, trackTop, centre - kSliderThumbSide / 2, kSliderTrackHeight));
    send<void(CGRect)>(object_getIvar(self, ivars().thumb), SEL_("setFrame:"),
        CGRectMake(centre - kSliderThumbSide / 2, middle - kSliderThumbSide / 2, kSliderThumbSide, kSliderThumbSide));
}

// The finger's place along the track sets the value; a change is sent on.
bool follow(id self, id touch)
{
    const CGPoint point = send<CGPoint(id)>(touch, SEL_("locationInView:"), self);
    const double run = send<CGRect()>(self, SEL_("bounds")).size.width - kSliderThumbSide;
    // The reverse of the layout: at 228 wide, a finger at 64 gives (64 - 14) / 200 = 0.25. Fingers
    // past either end count as that end, and a slider with no run gives the minimum.
    const double share = run > 0 ? std::clamp((point.x - kSliderThumbSide / 2) / run, 0.0, 1.0) : 0;
    const double low = number(self, ivars().minimum), high = number(self, ivars().maximum);
    const double before = number(self, ivars().value);
    send<void(double)>(self, SEL_("setValue:"), low + share * (high - low));
    // The stored value is compared, not the requested one, so a finger held beyond an end sends no
    // event.
    if (number(self, ivars().value) != before) {
        // Layout runs before the event, so the actions find the thumb already at the new value.
        send<void()>(self, SEL_("layoutIfNeeded"));
        send<void(unsigned long)>(self, SEL_("sendActionsForControlEvents:"), UIControlEventValueChanged);
    }
    // Tracking goes on even when the value didn't change, so the finger can leave the end of the
    // track and come back.
    return true;
}

bool beginTracking(id self, SEL, id touch, id) { return follow(self, touch); }
bool continueTracking(id self, SEL, id touch, id) { return follow(self, touch); }

} // namespace

// Only the start and the moves of a touch are handled here; its end is left to UIControl.
Class UISliderClass()
{
    static Class cls = defineClass({
        .name = "UISlider",
        .superclass = UIControlClass(),
        .ivars = {
            scalarIvar<double>("_value"),
            scalarIvar<double>("_minimumValue"),
            scalarIvar<double>("_maximumValue"),
            objectIvar("_trackView"),
            objectIvar("_fillView"),
            objectIvar("_thumbView"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "value", value },
            { "setValue:", setValue },
            { "setValue:animated:", setValueAnimated },
            { "minimumValue", minimumValue },
            { "setMinimumValue:", setMinimumValue },
            { "maximumValue", maximumValue },
            { "setMaximumValue:", setMaximumValue },
            { "sizeThatFits:", sizeThatFits },
            { "layoutSubviews", layoutSubviews },
            { "beginTrackingWithTouch:withEvent:", beginTracking },
            { "continueTrackingWithTouch:withEvent:", continueTracking },
        },
    });
    return cls;
}
