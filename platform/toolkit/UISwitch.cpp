/*
 * Implements an on/off control in which one bool decides the track's colour and the thumb's place.
 * Changes go through setOn:animated:, which stores the state and calls showState; that recolours
 * the track and requests a layout, where the thumb is moved. The event is sent by the touch path
 * alone, after the state is stored.
 */
#include "platform/toolkit/UISwitch.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kThumbInset = 2;

Ivar onIvar() { return class_getInstanceVariable(UISwitchClass(), "_on"); }
Ivar thumbIvar() { return class_getInstanceVariable(UISwitchClass(), "_thumb"); }

id colour(const char* name) { return send<id()>(objc_getClass("UIColor"), sel(name)); }

// The track's colour follows the state; the thumb moves at the next layout.
void showState(id self)
{
    const bool on = object_ivarStorage<bool>(self, onIvar());
    send<void(id)>(
        self, SEL_("setBackgroundColor:"), colour(on ? "systemGreenColor" : "secondarySystemBackgroundColor"));
    send<void()>(self, SEL_("setNeedsLayout"));
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    // The caller's size is replaced and only the origin is kept.
    frame.size = CGSizeMake(kSwitchWidth, kSwitchHeight);
    self = sendSuper<id(CGRect)>(UISwitchClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    send<void(double)>(send<id()>(self, SEL_("layer")), SEL_("setCornerRadius:"), kSwitchHeight / 2);
    // 31 high less an inset of 2 on both sides gives a thumb of 27, and half of that as corner
    // radius makes it a circle.
    const double side = kSwitchHeight - 2 * kThumbInset;
    Ref<Object> thumb = adopt(send<id(CGRect)>(
        send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, side, side)));
    send<void(id)>(thumb, SEL_("setBackgroundColor:"), colour("whiteColor"));
    send<void(double)>(send<id()>(thumb, SEL_("layer")), SEL_("setCornerRadius:"), side / 2);
    // Touches on the thumb must land on the switch itself, which does the tracking.
    send<void(bool)>(thumb, SEL_("setUserInteractionEnabled:"), false);
    object_setIvar(self, thumbIvar(), thumb);
    send<void(id)>(self, SEL_("addSubview:"), thumb.get());
    // The state ivar is still zero here, so this paints the off colour.
    showState(self);
    return self;
}

bool isOn(id self, SEL) { return object_ivarStorage<bool>(self, onIvar()); }
void setOnAnimated(id self, SEL, bool on, bool)
{
    object_ivarStorage<bool>(self, onIvar()) = on;
    showState(self);
}
// Forwards as a message, so an override of setOn:animated: sees both setters.
void setOn(id self, SEL, bool on) { send<void(bool, bool)>(self, SEL_("setOn:animated:"), on, false); }

void endTracking(id self, SEL, id touch, id event)
{
    const CGPoint point = send<CGPoint(id)>(touch, SEL_("locationInView:"), self);
    if (!pointInside(self, point, event))
        return;
    // The flip comes before the event, so an action that reads isOn gets the new state.
    send<void(bool, bool)>(self, SEL_("setOn:animated:"), !send<bool()>(self, SEL_("isOn")), true);
    send<void(unsigned long)>(self, SEL_("sendActionsForControlEvents:"), UIControlEventValueChanged);
}

CGSize sizeThatFits(id, SEL, CGSize) { return CGSizeMake(kSwitchWidth, kSwitchHeight); }

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UISwitchClass(), self, _cmd);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    const double side = bounds.size.height - 2 * kThumbInset;
    // At 51 by 31 the side is 27, so the thumb sits at x = 51 - 2 - 27 = 22 when on and at x = 2
    // when off.
    const double x = send<bool()>(self, SEL_("isOn")) ? bounds.size.width - kThumbInset - side : kThumbInset;
    send<void(CGRect)>(object_getIvar(self, thumbIvar()), SEL_("setFrame:"), CGRectMake(x, kThumbInset, side, side));
}

} // namespace

Class UISwitchClass()
{
    static Class cls = defineClass({
        .name = "UISwitch",
        .superclass = UIControlClass(),
        .ivars = { scalarIvar<bool>("_on"), objectIvar("_thumb") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "isOn", isOn },
            { "setOn:", setOn },
            { "setOn:animated:", setOnAnimated },
            { "endTrackingWithTouch:withEvent:", endTracking },
            { "sizeThatFits:", sizeThatFits },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
