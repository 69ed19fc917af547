/*
 * Builds touch events and answers questions about the touches they hold. makeTouchEvent wraps one
 * touch in a set, and the same event can then be restamped through setEventTimestamp as its
 * sequence goes on. The class is defined on the first UIEventClass call, which the ivar lookup
 * itself makes, so callers need no set-up order.
 */
#include "platform/toolkit/UIEvent.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSSet.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

namespace {

struct EventIvars {
    Ivar touches = class_getInstanceVariable(UIEventClass(), "_touches");
    Ivar timestamp = class_getInstanceVariable(UIEventClass(), "_timestamp");
};

const EventIvars& ivars() { return lookedUpOnce<EventIvars>(); }

long type(id, SEL) { return UIEventTypeTouches; }
double timestamp(id self, SEL) { return object_ivarStorage<double>(self, ivars().timestamp); }
id allTouches(id self, SEL) { return object_getIvar(self, ivars().touches); }
// Filters the event's set by each touch's view: for a panel, a touch in a button inside it counts,
// and one in the panel's parent does not. A null view matches nothing, and an empty result is
// returned as null, not as an empty set.
id touchesForView(id self, SEL, id view)
{
    id found = send<id()>(objc_getClass("NSMutableSet"), SEL_("set"));
    for (const Ref<Object>& touch : device::objectsOfArray(allObjectsOf(allTouches(self, nullptr)))) {
        id touchView = viewOf(touch);
        if (view && isDescendantOfView(touchView, view))
            addObject(found, touch.get());
    }
    return countOf(found) ? found : nullptr;
}

} // namespace

Class UIEventClass()
{
    static Class cls = defineClass({
        .name = "UIEvent",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_touches"), scalarIvar<double>("_timestamp") },
        .methods = {
            { "type", type },
            { "timestamp", timestamp },
            { "allTouches", allTouches },
            { "touchesForView:", touchesForView },
        },
    });
    return cls;
}

namespace device {

Ref<Object> makeTouchEvent(id touch, double timestamp)
{
    // The new object arrives already owned; adopt takes that reference over without adding
    // another.
    Ref<Object> event = adopt(class_createInstance(UIEventClass()));
    object_setIvar(event, ivars().touches, NSSetOf({ touch }));
    setEventTimestamp(event, timestamp);
    return event;
}

void setEventTimestamp(id event, double timestamp) { object_ivarStorage<double>(event, ivars().timestamp) = timestamp; }

} // namespace device
