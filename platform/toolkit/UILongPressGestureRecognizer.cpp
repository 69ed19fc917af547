// UILongPressGestureRecognizer (see UIGestureRecognizer.h): a finger held down long enough.
// The wait is a run-loop timer, so it runs on the loop's clock (virtual in the simulator).
#include "platform/foundation/RunLoop.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIGestureRecognizer.h"

namespace {

// In seconds, the unit the run-loop timer is given.
constexpr double kDefaultPressDuration = 0.5;

struct Ivars {
    Ivar duration = class_getInstanceVariable(UILongPressGestureRecognizerClass(), "_minimumPressDuration");
    Ivar timer = class_getInstanceVariable(UILongPressGestureRecognizerClass(), "_pressTimer"); // 0: none
};

const Ivars& ivars() { return lookedUpOnce<Ivars>(); }

double& duration(id self) { return object_ivarStorage<double>(self, ivars().duration); }
device::RunLoop::TimerId& timer(id self) { return object_ivarStorage<device::RunLoop::TimerId>(self, ivars().timer); }

// Does nothing when no timer is pending. The stored id is zeroed as it is taken, so a second call
// cannot cancel the same id again.
void cancelTimer(id self)
{
    if (const device::RunLoop::TimerId pending = std::exchange(timer(self), 0))
        device::RunLoop::main().cancelTimer(pending);
}

id initWithTarget(id self, SEL _cmd, id target, SEL action)
{
    self = sendSuper<id(id, SEL)>(UILongPressGestureRecognizerClass(), self, _cmd, target, action);
    if (self)
        duration(self) = kDefaultPressDuration;
    return self;
}

double minimumPressDuration(id self, SEL) { return duration(self); }
// A wait already running keeps its old length; the new value is read at the next touchesBegan.
void setMinimumPressDuration(id self, SEL, double seconds) { duration(self) = seconds; }

long stateOf(id self) { return send<long()>(self, SEL_("state")); }
void setState(id self, long state) { send<void(long)>(self, SEL_("setState:"), state); }

void touchesBegan(id self, SEL, id, id)
{
    // Each call starts the wait again: with the default 0.5 s, another touch beginning after 0.3 s
    // moves the earliest start to 0.8 s.
    cancelTimer(self);
    // A weak capture keeps a pending timer from holding the recogniser alive. The callback then
    // takes a strong reference, so the recogniser lasts through the state change even if an action
    // releases it.
    const Weak<Object> recognizer(self);
    timer(self)
        = device::RunLoop::main().performAfter(send<double()>(self, SEL_("minimumPressDuration")), [recognizer] {
              const Ref<Object> held = recognizer.strong();
              if (!held)
                  return;
              // This timer has fired, so its id is forgotten before the state change, which may
              // lead to a call that cancels the pending timer.
              timer(held) = 0;
              // The recogniser may have left the possible state during the wait; the press then
              // must not begin.
              if (stateOf(held) == UIGestureRecognizerStatePossible)
                  setState(held, UIGestureRecognizerStateBegan);
          });
}

// Changed counts as begun, so a finger that moved during the press still finishes as ended or
// cancelled and not as failed.
bool hasBegun(id self)
{
    const long state = stateOf(self);
    return state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged;
}

void touchesMoved(id self, SEL, id, id)
{
    // A move before the press has begun leaves both the timer and the state as they are.
    if (hasBegun(self))
        setState(self, UIGestureRecognizerStateChanged);
}

void touchesEnded(id self, SEL, id, id)
{
    cancelTimer(self);
    // With the default duration, lifting after 0.3 s gives failed and lifting after 0.7 s gives
    // ended.
    setState(self, hasBegun(self) ? UIGestureRecognizerStateEnded : UIGestureRecognizerStateFailed);
}

void touchesCancelled(id self, SEL, id, id)
{
    cancelTimer(self);
    setState(self, hasBegun(self) ? UIGestureRecognizerStateCancelled : UIGestureRecognizerStateFailed);
}

void reset(id self, SEL _cmd)
{
    // No wait from the last gesture may run on into the next one.
    cancelTimer(self);
    sendSuper<void()>(UILongPressGestureRecognizerClass(), self, _cmd);
}

} // namespace

Class UILongPressGestureRecognizerClass()
{
    static Class cls = defineClass({
        .name = "UILongPressGestureRecognizer",
        .superclass = UIGestureRecognizerClass(),
        .ivars = {
            scalarIvar<double>("_minimumPressDuration"),
            IvarRow { "_pressTimer", sizeof(device::RunLoop::TimerId), 3, "Q" },
        },
        .methods = {
            { "initWithTarget:action:", initWithTarget },
            { "minimumPressDuration", minimumPressDuration },
            { "setMinimumPressDuration:", setMinimumPressDuration },
            { "touchesBegan:withEvent:", touchesBegan },
            { "touchesMoved:withEvent:", touchesMoved },
            { "touchesEnded:withEvent:", touchesEnded },
            { "touchesCancelled:withEvent:", touchesCancelled },
            { "reset", reset },
        },
    });
    return cls;
}
