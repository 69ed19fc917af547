/*
 * Adds one stored point to a long press recogniser. The point is recorded when a touch begins, and
 * locationInView: answers from it in place of the inherited answer, so the reported location does
 * not follow the finger as it moves.
 */
#include "platform/toolkit/UIContextMenuGestureRecognizer.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/internal/ViewPoints.h"

namespace {

// Where the touch came down, in the coordinates of the touched view's root (its window).
CGPoint& downPoint(id self)
{
    static Ivar ivar = class_getInstanceVariable(UIContextMenuGestureRecognizerClass(), "_downPoint");
    return object_ivarStorage<CGPoint>(self, ivar);
}

void touchesBegan(id self, SEL _cmd, id touches, id event)
{
    id touch = send<id()>(send<id()>(touches, SEL_("allObjects")), SEL_("firstObject"));
    // Stored before the inherited handling runs, so the point is already right for whatever that
    // handling sets off. A null view asks for window coordinates, the form that locationInView:
    // converts from.
    downPoint(self) = send<CGPoint(id)>(touch, SEL_("locationInView:"), nullptr);
    sendSuper<void(id, id)>(UIContextMenuGestureRecognizerClass(), self, _cmd, touches, event);
}

CGPoint locationInView(id self, SEL, id view) { return device::pointFromRoot(view, downPoint(self)); }

} // namespace

Class UIContextMenuGestureRecognizerClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UILongPressGestureRecognizerClass(), "_UIContextMenuGestureRecognizer");
        class_addIvar(made, "_downPoint", sizeof(CGPoint), 3, TypeEncoding<CGPoint>::value);
        class_addMethod(made, sel("touchesBegan:withEvent:"), touchesBegan);
        class_addMethod(made, sel("locationInView:"), locationInView);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
