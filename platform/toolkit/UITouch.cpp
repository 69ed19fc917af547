/*
 * Records one finger's touch as an object: the view it began in, its current and previous points,
 * phase, tap count and time. makeTouch creates the touch in the Began phase, and updateTouch then
 * rewrites it in place for each later step. Points are stored in root coordinates and converted
 * only when a caller asks for them in some view, so nothing stored has to change when a view
 * moves.
 */
#include "platform/toolkit/UITouch.h"

#include "platform/toolkit/internal/ViewPoints.h"

namespace {

struct TouchIvars {
    Ivar view = class_getInstanceVariable(UITouchClass(), "_view");
    Ivar location = class_getInstanceVariable(UITouchClass(), "_location");
    Ivar previousLocation = class_getInstanceVariable(UITouchClass(), "_previousLocation");
    Ivar phase = class_getInstanceVariable(UITouchClass(), "_phase");
    Ivar tapCount = class_getInstanceVariable(UITouchClass(), "_tapCount");
    Ivar timestamp = class_getInstanceVariable(UITouchClass(), "_timestamp");
};

// Filled on first use, which has to come after the class and its ivars are registered.
const TouchIvars& ivars()
{
    static const TouchIvars made;
    return made;
}

id view(id self, SEL) { return object_getIvar(self, ivars().view); }
// Asked of the view at each call and not stored, so the answer changes if the view moves to
// another window.
id window(id self, SEL) { return send<id()>(view(self, nullptr), SEL_("window")); }
long phase(id self, SEL) { return object_ivarStorage<long>(self, ivars().phase); }
unsigned long tapCount(id self, SEL) { return object_ivarStorage<unsigned long>(self, ivars().tapCount); }
double timestamp(id self, SEL) { return object_ivarStorage<double>(self, ivars().timestamp); }
CGPoint locationInView(id self, SEL, id inView)
{
    return device::pointFromRoot(inView, object_ivarStorage<CGPoint>(self, ivars().location));
}
CGPoint previousLocationInView(id self, SEL, id inView)
{
    return device::pointFromRoot(inView, object_ivarStorage<CGPoint>(self, ivars().previousLocation));
}

} // namespace

Class UITouchClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UITouch");
        class_addIvar(made, "_view", sizeof(id), 3, "@");
        class_addIvar(made, "_location", sizeof(CGPoint), 3, TypeEncoding<CGPoint>::value);
        class_addIvar(made, "_previousLocation", sizeof(CGPoint), 3, TypeEncoding<CGPoint>::value);
        class_addIvar(made, "_phase", sizeof(long), 3, "q");
        class_addIvar(made, "_tapCount", sizeof(unsigned long), 3, "Q");
        class_addIvar(made, "_timestamp", sizeof(double), 3, "d");
        class_addMethod(made, sel("view"), view);
        class_addMethod(made, sel("window"), window);
        class_addMethod(made, sel("phase"), phase);
        class_addMethod(made, sel("tapCount"), tapCount);
        class_addMethod(made, sel("timestamp"), timestamp);
        class_addMethod(made, sel("locationInView:"), locationInView);
        class_addMethod(made, sel("previousLocationInView:"), previousLocationInView);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

namespace device {

Ref<Object> makeTouch(id view, CGPoint rootPoint, double timestamp)
{
    Ref<Object> touch = adopt(class_createInstance(UITouchClass()));
    object_setIvar(touch, ivars().view, view);
    object_ivarStorage<CGPoint>(touch, ivars().location) = rootPoint;
    // Both points start out equal, so a touch that has not moved shows no movement.
    object_ivarStorage<CGPoint>(touch, ivars().previousLocation) = rootPoint;
    object_ivarStorage<long>(touch, ivars().phase) = UITouchPhaseBegan;
    object_ivarStorage<unsigned long>(touch, ivars().tapCount) = 1;
    object_ivarStorage<double>(touch, ivars().timestamp) = timestamp;
    return touch;
}

// The view and the tap count keep the values makeTouch gave them.
void updateTouch(id touch, CGPoint rootPoint, UITouchPhase phase, double timestamp)
{
    // Has to come before the next line, or the old point would be lost. A touch begun at (10, 10)
    // and moved to (10, 30) then has previous (10, 10) and location (10, 30), a movement of 20
    // down.
    object_ivarStorage<CGPoint>(touch, ivars().previousLocation) = object_ivarStorage<CGPoint>(touch, ivars().location);
    object_ivarStorage<CGPoint>(touch, ivars().location) = rootPoint;
    object_ivarStorage<long>(touch, ivars().phase) = phase;
    object_ivarStorage<double>(touch, ivars().timestamp) = timestamp;
}

} // namespace device
