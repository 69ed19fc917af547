// UITapGestureRecognizer (see UIGestureRecognizer.h): one finger down and up is a tap.
#include "platform/toolkit/UIGestureRecognizer.h"

#include "platform/runtime/ClassTable.h"

namespace {

// Looked up on the first call and then kept, since the ivar's place in the class does not change.
Ivar tapsIvar()
{
    static Ivar ivar = class_getInstanceVariable(UITapGestureRecognizerClass(), "_numberOfTapsRequired");
    return ivar;
}

// Sets the count to 1 once the superclass has succeeded. It is the one value for which
// touchesEnded ends the gesture, so a recogniser nobody configures recognises a plain tap.
id initWithTarget(id self, SEL _cmd, id target, SEL action)
{
    self = sendSuper<id(id, SEL)>(UITapGestureRecognizerClass(), self, _cmd, target, action);
    if (self)
        object_ivarStorage<unsigned long>(self, tapsIvar()) = 1;
    return self;
}

unsigned long numberOfTapsRequired(id self, SEL) { return object_ivarStorage<unsigned long>(self, tapsIvar()); }
void setNumberOfTapsRequired(id self, SEL, unsigned long taps)
{
    object_ivarStorage<unsigned long>(self, tapsIvar()) = taps;
}

// The simulated finger taps once per touch, so a recogniser that asks for more taps fails.
void touchesEnded(id self, SEL, id, id)
{
    // The count is asked by message, so a subclass's override decides. A count of 2, or of 0, goes
    // to the failed state.
    const bool single = send<unsigned long()>(self, SEL_("numberOfTapsRequired")) == 1;
    send<void(long)>(self, SEL_("setState:"), single ? UIGestureRecognizerStateEnded : UIGestureRecognizerStateFailed);
}
// A cancelled touch fails whatever the count is, so it never passes for a tap.
void touchesCancelled(id self, SEL, id, id)
{
    send<void(long)>(self, SEL_("setState:"), UIGestureRecognizerStateFailed);
}

} // namespace

Class UITapGestureRecognizerClass()
{
    // Defined once, on the first call; the ivar's name and type must agree with tapsIvar and the
    // accessors that use it.
    static Class cls = defineClass({
        .name = "UITapGestureRecognizer",
        .superclass = UIGestureRecognizerClass(),
        .ivars = { scalarIvar<unsigned long>("_numberOfTapsRequired") },
        .methods = {
            { "initWithTarget:action:", initWithTarget },
            { "numberOfTapsRequired", numberOfTapsRequired },
            { "setNumberOfTapsRequired:", setNumberOfTapsRequired },
            { "touchesEnded:withEvent:", touchesEnded },
            { "touchesCancelled:withEvent:", touchesCancelled },
        },
    });
    return cls;
}
