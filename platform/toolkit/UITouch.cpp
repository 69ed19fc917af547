/*
 * Stores a touch's state in ivars and converts its position to a view's coordinates at the moment
 * of asking. makeTouch creates the object in the began phase, and updateTouch then moves that same
 * object on, so whoever holds it sees the new values through the getters. Both positions stay in
 * root coordinates throughout, and device::pointFromRoot does the conversion for each query.
 */
#include "platform/toolkit/UITouch.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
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

const TouchIvars& ivars() { return lookedUpOnce<TouchIvars>(); }

id view(id self, SEL) { return object_getIvar(self, ivars().view); }
// Asked of the view at each call and not recorded, so the answer follows the view if it changes
// window.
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
    // The scalar types must agree with the ones the accessors pass to object_ivarStorage, which
    // reads the raw storage. That is why the phase is handled as a long and not as UITouchPhase.
    static Class cls = defineClass({
        .name = "UITouch",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            objectIvar("_view"),
            scalarIvar<CGPoint>("_location"),
            scalarIvar<CGPoint>("_previousLocation"),
            scalarIvar<long>("_phase"),
            scalarIvar<unsigned long>("_tapCount"),
            scalarIvar<double>("_timestamp"),
        },
        .methods = {
            { "view", view },
            { "window", window },
            { "phase", phase },
            { "tapCount", tapCount },
            { "timestamp", timestamp },
            { "locationInView:", locationInView },
            { "previousLocationInView:", previousLocationInView },
        },
    });
    return cls;
}

namespace device {

Ref<Object> makeTouch(id view, CGPoint rootPoint, double timestamp)
{
    Ref<Object> touch = adopt(class_createInstance(UITouchClass()));
    object_setIvar(touch, ivars().view, view);
    object_ivarStorage<CGPoint>(touch, ivars().location) = rootPoint;
    // Both positions start equal, so a new touch reports no movement.
    object_ivarStorage<CGPoint>(touch, ivars().previousLocation) = rootPoint;
    object_ivarStorage<long>(touch, ivars().phase) = UITouchPhaseBegan;
    // The count is fixed here, since updateTouch leaves it and the view as they were.
    object_ivarStorage<unsigned long>(touch, ivars().tapCount) = 1;
    object_ivarStorage<double>(touch, ivars().timestamp) = timestamp;
    return touch;
}

void updateTouch(id touch, CGPoint rootPoint, UITouchPhase phase, double timestamp)
{
    // The old location has to be saved before the next line overwrites it. Moving from (10, 10) to
    // (15, 10) leaves previous at (10, 10), a step of 5; in the other order both would read (15,
    // 10) and the step would vanish. An update at an unchanged point makes the two equal again.
    object_ivarStorage<CGPoint>(touch, ivars().previousLocation) = object_ivarStorage<CGPoint>(touch, ivars().location);
    object_ivarStorage<CGPoint>(touch, ivars().location) = rootPoint;
    object_ivarStorage<long>(touch, ivars().phase) = phase;
    object_ivarStorage<double>(touch, ivars().timestamp) = timestamp;
}

} // namespace device
