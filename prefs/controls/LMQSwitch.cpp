/*
 * Builds at run time a UIControl subclass that draws a track and a thumb button sliding over it.
 * The initialisers create both views and record the thumb's two end positions, which placing and
 * dragging then rely on. Taps, releases outside the thumb and setOn: meet in
 * setThumbState:animated:, which moves the thumb, picks the colours and then settles isOn. The
 * touch handlers do nothing while the switch is disabled, and they tell the delegate before the
 * flip, while isOn still holds the old state.
 */
#include "prefs/controls/LMQSwitch.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <array>

namespace {

// Points the thumb runs past its end before coming back. At size 1 the on end is at 16, so the
// thumb slides to 19 and returns; going off, it slides to -3 and returns to 0.
constexpr double kOvershoot = 3;
constexpr double kSlideDelay = 0.05;
constexpr double kSlideDuration = 0.15;
constexpr double kSettleDuration = 0.15;
constexpr double kEnableDuration = 0.1;
// Marks the gradient among the thumb's sublayers: makeGradient sets this name and
// setGradientHidden looks for it, so both must use the same one.
constexpr const char* kGradientName = "gradientLayer";

struct Geometry {
    double width, height, trackThickness, thumbSize;
};

// The thumb's travel is width minus thumbSize: 19 points for size 0, 16 for size 1, 12 for size 2
// and 20 for the fallback. The thumb is larger than the track is thick in each case, so height has
// to leave room for the thumb and its shadow.
Geometry geometryFor(int size)
{
    switch (size) {
    case 0: return { 50, 40, 23, 31 };
    case 1: return { 40, 30, 17, 24 };
    case 2: return { 30, 25, 13, 18 };
    default: return { 40, 30, 13, 20 };
    }
}

// The six colours in the order they are set: thumb on, thumb off, track on, track off, thumb
// disabled, track disabled.
constexpr std::array<const char*, 6> kColourSetters { "setThumbOnTintColor:", "setThumbOffTintColor:",
    "setTrackOnTintColor:", "setTrackOffTintColor:", "setThumbDisabledTintColor:", "setTrackDisabledTintColor:" };

Class toolkitClass(const char* name) { return objc_getClass(name); }
id named(const char* selector) { return send<id()>(toolkitClass("UIColor"), sel(selector)); }
id alloc(const char* className) { return send<id()>(toolkitClass(className), SEL_("alloc")); }

void setBasePalette(id self)
{
    // Entry i goes to setter i of kColourSetters, so the two arrays must keep the same order;
    // swapping entries in one of them would silently give a part the wrong colour.
    const std::array<id, 6> colours { colorWithRed(52 / 255.0, 109 / 255.0, 241 / 255.0, 1),
        colorWithRed(249 / 255.0, 249 / 255.0, 249 / 255.0, 1), colorWithRed(143 / 255.0, 179 / 255.0, 247 / 255.0, 1),
        colorWithRed(193 / 255.0, 193 / 255.0, 193 / 255.0, 1), colorWithRed(174 / 255.0, 174 / 255.0, 174 / 255.0, 1),
        colorWithRed(203 / 255.0, 203 / 255.0, 203 / 255.0, 1) };
    for (size_t i = 0; i < colours.size(); ++i)
        send<void(id)>(self, sel(kColourSetters[i]), colours[i]);
}

void setStyledPalette(id self)
{
    // Paired by index with kColourSetters, as in the base palette. All six setters are sent again,
    // so nothing of the base palette remains in the properties; parts already painted change at
    // the next refresh of the colours.
    const std::array<id, 6> colours { colorWithRed(0.2, 0.6, 0.86, 1), named("systemGray3Color"),
        colorWithRed(0.36, 0.68, 0.89, 1), named("systemGrayColor"), named("systemGray2Color"),
        named("systemGray2Color") };
    for (size_t i = 0; i < colours.size(); ++i)
        send<void(id)>(self, sel(kColourSetters[i]), colours[i]);
}

// ---- Fields and their accessors ----------------------------------------------------------

Ivar ivarNamed(const char* name) { return class_getInstanceVariable(LMQSwitchClass(), name); }
// Returns a reference into the object's own storage, so callers both read and assign through it.
// The static caches only the ivar's description, which is the same for all switches; the value
// stays per object.
float& thumbOnPosition(id self)
{
    static Ivar ivar = ivarNamed("thumbOnPosition");
    return object_ivarStorage<float>(self, ivar);
}
float& thumbOffPosition(id self)
{
    static Ivar ivar = ivarNamed("thumbOffPosition");
    return object_ivarStorage<float>(self, ivar);
}

// The ivar holds a small reference object, not the delegate itself, so the getter has to unwrap
// it. It yields none once the delegate has gone.
id delegate(id self, SEL) { return weakReferenceTarget(object_getIvar(self, ivarNamed("_delegate"))); }
void setDelegate(id self, SEL, id delegate)
{
    // Storing the delegate directly in an owning ivar would form a cycle with a delegate that owns
    // its switch, as a row cell does through its accessory view.
    object_setIvar(self, ivarNamed("_delegate"), makeWeakReference(delegate).get());
}

id thumb(id self) { return send<id()>(self, SEL_("switchThumb")); }
id track(id self) { return send<id()>(self, SEL_("track")); }

// ---- Drawing -------------------------------------------------------------------------------

void showColours(id self, const char* thumbColour, const char* trackColour)
{
    // The arguments are names of getters, not colours, so the tints are read at the moment of
    // painting and a tint set later shows at the next call.
    setBackgroundColor(thumb(self), send<id()>(self, sel(thumbColour)));
    setBackgroundColor(track(self), send<id()>(self, sel(trackColour)));
}
void showStateColours(id self, bool on)
{
    if (on)
        showColours(self, "thumbOnTintColor", "trackOnTintColor");
    else
        showColours(self, "thumbOffTintColor", "trackOffTintColor");
}
void showDisabledColours(id self) { showColours(self, "thumbDisabledTintColor", "trackDisabledTintColor"); }

// The colours of the target state (with the gradient shown only when on), or the disabled ones.
// Disabling leaves the gradient as it is, so a disabled switch that is on keeps its blue
// gradient over the grey thumb and looks enabled; that is the switch's design, kept as it is.
void showTargetColours(id self, bool on)
{
    // The target state comes in as an argument because, in an animated change, this runs before
    // isOn has been updated; reading isOn here would paint the old state.
    if (isEnabled(self)) {
        showStateColours(self, on);
        send<void(bool)>(self, SEL_("setGradientHidden:"), !on);
    } else {
        showDisabledColours(self);
    }
}

void placeThumb(id self, double x)
{
    id button = thumb(self);
    // Only x is replaced, so the vertical centring worked out at initialisation survives. Called
    // inside an animation block, the frame change is animated.
    CGRect frame = frameOf(button);
    frame.origin.x = x;
    setFrame(button, frame);
}

// Sets the state, sending the value-changed event when it really flips.
void settleState(id self, bool on)
{
    if (isOn(self) != on) {
        send<void(bool)>(self, SEL_("setIsOn:"), on);
        // Sent after isOn is stored, so a target that reads the switch in its handler sees the new
        // state. Setting the state the switch already has sends no event.
        sendActionsForControlEvents(self, UIControlEventValueChanged);
    }
    send<void(bool)>(self, SEL_("setIsOn:"), on);
}

void setGradientHidden(id self, SEL, bool hidden)
{
    // The gradient is not kept in a field; it is found again by its name among the thumb's
    // sublayers, so other sublayers of the button are left alone.
    id layers = send<id()>(layerOf(thumb(self)), SEL_("sublayers"));
    const long long count = countOf(layers);
    for (long long i = 0; i < count; ++i) {
        id layer = objectAtIndex(layers, i);
        if (NSStringView(send<id()>(layer, SEL_("name"))) == kGradientName)
            setHidden(layer, hidden);
    }
}

// ---- Initialisation ------------------------------------------------------------------------

id makeGradient(id thumbButton)
{
    id thumbLayer = layerOf(thumbButton);
    id gradient = send<id()>(toolkitClass("CAGradientLayer"), SEL_("layer"));
    send<void(id)>(gradient, SEL_("setName:"), NSStr(kGradientName));
    setColors(
        gradient, NSArrayOf({ CGColorOf(colorWithRed(0, 0.81, 1, 1)), CGColorOf(colorWithRed(0.27, 0.59, 0.99, 1)) }));
    setLocations(gradient, NSArrayOf({ NSNumberWithDouble(0), NSNumberWithDouble(0.5), NSNumberWithDouble(1) }));
    // From the top left corner to the bottom right, in the layer's unit coordinates, so the
    // direction does not depend on the thumb's size.
    setStartPoint(gradient, CGPointMake(0, 0));
    setEndPoint(gradient, CGPointMake(1, 1));
    setContentsScale(gradient, scaleOf(mainScreen()));
    setFrame(gradient, boundsOf(thumbButton));
    // The clipping is on the gradient and not on the thumb's layer, because clipping the thumb's
    // layer would cut off its shadow as well.
    setMasksToBounds(gradient, true);
    // Copied from the thumb, so the thumb's radius has to be set before this function is called;
    // otherwise the gradient would show as a square over a round thumb.
    setCornerRadius(gradient, cornerRadiusOf(thumbLayer));
    return gradient;
}

void addThumbEvents(id self, id thumbButton)
{
    const std::array<std::pair<const char*, unsigned long>, 5> wiring { {
        { "onTouchDown:withEvent:", UIControlEventTouchDown },
        { "onTouchUpOutsideOrCanceled:withEvent:", UIControlEventTouchUpOutside },
        { "switchThumbTapped:", UIControlEventTouchUpInside },
        { "onTouchDragInside:withEvent:", UIControlEventTouchDragInside },
        { "onTouchUpOutsideOrCanceled:withEvent:", UIControlEventTouchCancel },
    } };
    // A release inside the thumb counts as a tap and flips the state, while a release outside or a
    // cancelled touch picks the state from the thumb's position. The selectors here must match the
    // names in the method table.
    for (auto [action, event] : wiring)
        addTarget(thumbButton, self, sel(action), event);
}

id initWithSizeState(id self, SEL, int size, int state)
{
    setBasePalette(self);
    send<void(bool)>(self, SEL_("setIsEnabled:"), true);
    const Geometry geometry = geometryFor(size);
    send<void(double)>(self, SEL_("setTrackThickness:"), geometry.trackThickness);
    send<void(double)>(self, SEL_("setThumbSize:"), geometry.thumbSize);
    const double trackThickness = send<double()>(self, SEL_("trackThickness"));
    const double thumbSize = send<double()>(self, SEL_("thumbSize"));

    self = sendSuper<id(CGRect)>(
        LMQSwitchClass(), self, SEL_("initWithFrame:"), CGRectMake(0, 0, geometry.width, geometry.height));
    if (!self)
        return nullptr;

    // Centred vertically: at size 1 the track is 17 thick in a height of 30, so y is 6.5, and the
    // 24-point thumb below gets y = 3.
    const CGRect trackFrame = CGRectMake(0, (geometry.height - trackThickness) / 2, geometry.width, trackThickness);
    Ref<Object> trackView = adopt(send<id(CGRect)>(alloc("UIView"), SEL_("initWithFrame:"), trackFrame));
    send<void(id)>(self, SEL_("setTrack:"), trackView.get());
    setBackgroundColor(trackView, named("grayColor"));
    // Half the shorter side gives fully rounded ends, 8.5 for a 17-point track.
    setCornerRadius(layerOf(trackView), std::min(trackFrame.size.height, trackFrame.size.width) / 2);
    addSubview(self, trackView.get());

    const CGRect thumbFrame = CGRectMake(0, (geometry.height - thumbSize) / 2, thumbSize, thumbSize);
    Ref<Object> thumbButton = adopt(send<id(CGRect)>(alloc("UIButton"), SEL_("initWithFrame:"), thumbFrame));
    send<void(id)>(self, SEL_("setSwitchThumb:"), thumbButton.get());
    setBackgroundColor(thumbButton, named("whiteColor"));
    id thumbLayer = layerOf(thumbButton);
    setCornerRadius(thumbLayer, thumbFrame.size.height / 2);
    setShadowOpacity(thumbLayer, 0.5F);
    setShadowOffset(thumbLayer, CGSizeMake(0, 1));
    setShadowColor(thumbLayer, CGColorOf(named("blackColor")));
    setShadowRadius(thumbLayer, 2.0);
    addThumbEvents(self, thumbButton);
    addSubview(self, thumbButton.get());

    // Comes after the thumb has its frame and corner radius, since makeGradient copies both.
    addSublayer(thumbLayer, makeGradient(thumbButton));

    const CGRect switchFrame = frameOf(self);
    const CGRect placed = frameOf(thumbButton);
    // The ends are fixed here from the frames as built: at size 1, on is 40 - 24 = 16 and off is
    // 0. They are not worked out again if the switch is resized later.
    thumbOnPosition(self) = static_cast<float>(switchFrame.size.width - placed.size.width);
    thumbOffPosition(self) = static_cast<float>(placed.origin.x);

    // The code is the reverse of a truth value: 0 means on and any other number off. The gradient
    // is not hidden here for an off switch; that happens in willMoveToSuperview:, through
    // setThumbState:animated:.
    if (state == 0) {
        send<void(bool)>(self, SEL_("setIsOn:"), true);
        setBackgroundColor(thumbButton, send<id()>(self, SEL_("thumbOnTintColor")));
        placeThumb(self, thumbOnPosition(self));
    } else {
        send<void(bool)>(self, SEL_("setIsOn:"), false);
        setBackgroundColor(thumbButton, send<id()>(self, SEL_("thumbOffTintColor")));
    }

    Ref<Object> tap = adopt(send<id(id, SEL)>(
        alloc("UITapGestureRecognizer"), SEL_("initWithTarget:action:"), self, SEL_("switchAreaTapped:")));
    addGestureRecognizer(self, tap.get());
    return self;
}

// The style argument is accepted but has no effect; the styled palette is applied whatever its
// value. It comes after the other initialiser because that one sets the base palette.
id initWithSizeStyleState(id self, SEL, int size, int, int state)
{
    self = send<id(int, int)>(self, SEL_("initWithSize:state:"), size, state);
    if (self)
        setStyledPalette(self);
    return self;
}

id init(id self, SEL) { return send<id(int, int, int)>(self, SEL_("initWithSize:style:state:"), 1, 2, 1); }

// ---- State ---------------------------------------------------------------------------------

void setThumbStateAnimated(id self, SEL, bool on, bool animated)
{
    // Not guarded by isEnabled, so code can still move a disabled switch; it then shows the
    // disabled colours. Without animation, the thumb, the colours and the state all change before
    // this returns.
    const double end = on ? thumbOnPosition(self) : thumbOffPosition(self);
    if (!animated) {
        placeThumb(self, end);
        showTargetColours(self, on);
        settleState(self, on);
        return;
    }
    // The blocks hold this reference, so the switch outlives both animation phases even if its
    // owner lets it go meanwhile.
    const Ref<Object> keep(self);
    id slide = makeBlock([keep, on, end] {
        placeThumb(keep, end + (on ? kOvershoot : -kOvershoot));
        showTargetColours(keep, on);
        // Touches are off from here until the second phase completes, so a drag or another tap
        // cannot move the thumb in the middle of the animation.
        setUserInteractionEnabled(keep, false);
    });
    id settle = makeBlock([keep, on, end](bool) {
        // The state flips only when the first phase completes. Until then isOn still gives the old
        // value, so a caller that reads it straight after an animated change does not see the new
        // one.
        settleState(keep, on);
        send<void(double, id, id)>(objc_getClass("UIView"), SEL_("animateWithDuration:animations:completion:"),
            kSettleDuration, makeBlock([keep, end] { placeThumb(keep, end); }),
            makeBlock([keep](bool) { setUserInteractionEnabled(keep, true); }));
    });
    send<void(double, double, unsigned long, id, id)>(objc_getClass("UIView"),
        SEL_("animateWithDuration:delay:options:animations:completion:"), kSlideDuration, kSlideDelay, 0UL, slide,
        settle);
}

void setOnAnimated(id self, SEL, bool on, bool animated)
{
    send<void(bool, bool)>(self, SEL_("setThumbState:animated:"), on, animated);
}
void setOn(id self, SEL, bool on) { setOn(self, on, false); }
bool getSwitchState(id self, SEL) { return isOn(self); }
void changeThumbState(id self, SEL)
{
    // The target is the opposite of isOn as it stands now, so a second call before the first slide
    // has completed aims at the same end and does not turn the switch back.
    send<void(bool, bool)>(self, SEL_("setThumbState:animated:"), !isOn(self), true);
}

void setEnabled(id self, SEL cmd, bool enabled)
{
    sendSuper<void(bool)>(LMQSwitchClass(), self, cmd, enabled);
    const Ref<Object> keep(self);
    send<void(double, id)>(
        objc_getClass("UIView"), SEL_("animateWithDuration:animations:"), kEnableDuration, makeBlock([keep, enabled] {
            // Uses the captured argument and not the switch's own flag, which is stored only after
            // the animation has been started.
            if (enabled)
                showStateColours(keep, isOn(keep));
            else
                showDisabledColours(keep);
        }));
    send<void(bool)>(self, SEL_("setIsEnabled:"), enabled);
}

void willMoveToSuperview(id self, SEL cmd, id superview)
{
    sendSuper<void(id)>(LMQSwitchClass(), self, cmd, superview);
    // Paints again on entering a view, which picks up tints that were set after initialisation, as
    // the row cell does. UIKit also calls this with no superview when the switch is removed.
    if (isOn(self)) {
        showStateColours(self, true);
    } else {
        showStateColours(self, false);
        // Puts the thumb at the off end and, when enabled, hides the gradient, which a newly built
        // off switch still shows. The value is already off, so no event goes out.
        send<void(bool, bool)>(self, SEL_("setThumbState:animated:"), false, false);
    }
    // Comes last, so that the disabled colours win over the state colours painted above.
    if (!isEnabled(self))
        showDisabledColours(self);
}

// ---- The user's touches --------------------------------------------------------------------

// Tells the delegate that the user flips the switch from its current state.
void tellDelegate(id self)
{
    // The method is optional for a delegate, so its class is asked first. The value sent is the
    // state being left: a switch going from off to on sends 0. This must therefore be called
    // before the state changes.
    id listener = send<id()>(self, SEL_("delegate"));
    if (listener && class_respondsToSelector(object_getClass(listener), SEL_("switchStateChanged:")))
        send<void(int)>(listener, SEL_("switchStateChanged:"), isOn(self) ? 1 : 0);
}

// Serves both the tap recogniser on the whole switch and the thumb button; the sender is ignored
// because either one means a plain flip.
void tapped(id self, SEL, id)
{
    if (!isEnabled(self))
        return;
    tellDelegate(self);
    send<void()>(self, SEL_("changeThumbState"));
}

// The finger's move since its previous position, along x in the sender's coordinates.
float dragDelta(id sender, id event)
{
    id touches = send<id(id)>(event, SEL_("touchesForView:"), sender);
    id touch = firstObjectOf(allObjectsOf(touches));
    // Both points are in the sender's own coordinates, so their difference is the finger's step
    // even though the thumb itself moves between events.
    const CGPoint now = send<CGPoint(id)>(touch, SEL_("locationInView:"), sender);
    const CGPoint before = send<CGPoint(id)>(touch, SEL_("previousLocationInView:"), sender);
    return static_cast<float>(now.x - before.x);
}

void onTouchDragInside(id self, SEL, id sender, id event)
{
    if (!isEnabled(self))
        return;
    const CGRect frame = frameOf(sender);
    // Clamped to the two ends. At size 1, a thumb at 10 with a step of 9 stops at 16, and one at 2
    // with a step of -5 stops at 0. Dragging changes neither isOn nor the colours.
    const double x = std::max<double>(
        std::min<double>(frame.origin.x + dragDelta(sender, event), thumbOnPosition(self)), thumbOffPosition(self));
    if (x != frame.origin.x)
        setFrame(sender, CGRectMake(x, frame.origin.y, frame.size.width, frame.size.height));
}

void onTouchUpOutsideOrCanceled(id self, SEL, id sender, id event)
{
    if (!isEnabled(self))
        return;
    const double x = frameOf(sender).origin.x + dragDelta(sender, event);
    // Half the thumb's travel, compared with the thumb's left edge and not its centre. At size 1
    // it is (40 - 24) / 2 = 8, so a release at 12 turns the switch on, and one at exactly 8 turns
    // it off.
    const double middle = (frameOf(self).size.width - frameOf(sender).size.width) / 2;
    const bool on = middle < x;
    // A release that flips the switch is the user's flip as much as a tap is.
    if (on != isOn(self))
        tellDelegate(self);
    // Sent even when the state stays the same, because the thumb may have been left between the
    // ends and has to return; settleState then sends no event.
    send<void(bool, bool)>(self, SEL_("setThumbState:animated:"), on, true);
}

void onTouchDown(id, SEL, id, id) { }

// ---- The class -----------------------------------------------------------------------------

} // namespace

// The class is defined at the first call and the same one is returned afterwards. Ivar and
// selector names are plain strings here, so renaming one means changing its uses above too.
Class LMQSwitchClass()
{
    static Class cls = defineClass({
        .name = "LMQSwitch",
        .superclass = objc_getClass("UIControl"),
        .ivars = { scalarIvar<float>("thumbOnPosition"), scalarIvar<float>("thumbOffPosition"),
            objectIvar("_delegate") },
        .properties = { { "delegate", { { "T", "@\"<LMQSwitchDelegate>\"" }, { "W", "" }, { "N", "" } } } },
        .synthesized = {
            valueProperty<bool>("isOn"),
            valueProperty<bool>("isEnabled"),
            objectProperty("thumbOnTintColor", "UIColor"),
            objectProperty("thumbOffTintColor", "UIColor"),
            objectProperty("trackOnTintColor", "UIColor"),
            objectProperty("trackOffTintColor", "UIColor"),
            objectProperty("thumbDisabledTintColor", "UIColor"),
            objectProperty("trackDisabledTintColor", "UIColor"),
            objectProperty("switchThumb", "UIButton"),
            objectProperty("track", "UIView"),
            valueProperty<double>("trackThickness"),
            valueProperty<double>("thumbSize"),
        },
        .methods = {
            { "delegate", delegate },
            { "setDelegate:", setDelegate },
            { "init", init },
            { "initWithSize:state:", initWithSizeState },
            { "initWithSize:style:state:", initWithSizeStyleState },
            { "setOn:", setOn },
            { "setOn:animated:", setOnAnimated },
            { "getSwitchState", getSwitchState },
            { "setThumbState:animated:", setThumbStateAnimated },
            { "changeThumbState", changeThumbState },
            { "setGradientHidden:", setGradientHidden },
            { "setEnabled:", setEnabled },
            { "willMoveToSuperview:", willMoveToSuperview },
            { "switchAreaTapped:", tapped },
            { "switchThumbTapped:", tapped },
            { "onTouchDragInside:withEvent:", onTouchDragInside },
            { "onTouchUpOutsideOrCanceled:withEvent:", onTouchUpOutsideOrCanceled },
            { "onTouchDown:withEvent:", onTouchDown },
        },
    });
    return cls;
}
