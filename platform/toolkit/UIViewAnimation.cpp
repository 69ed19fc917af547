/*
 * Runs an animation's block at once and leaves its completion to the main run loop. The four class
 * messages differ just in which arguments they take, and they meet in animate, which does the
 * work. installViewAnimations has to run before the messages can be sent to UIView.
 */
#include "platform/toolkit/UIViewAnimation.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

void animate(double delay, double duration, id animations, id completion)
{
    // Checked before the animations block runs, so the check comes ahead of any change that block
    // makes.
    requireBlockShape(completion, BlockShape::WithFinished);
    callBlock(animations);
    if (!completion)
        return;
    // Held by the timer until it fires, as a copied block would be.
    Ref<Object> kept(completion);
    // The lambda's copy of the Ref carries the block to the timer. A delay of 0.5 and a duration
    // of 0.25 make it due after 0.75 seconds.
    device::RunLoop::main().performAfter(delay + duration, [kept] { callBlock(kept, true); });
}

void animateWithDuration(id, SEL, double duration, id animations) { animate(0, duration, animations, nullptr); }

void animateWithDurationCompletion(id, SEL, double duration, id animations, id completion)
{
    animate(0, duration, animations, completion);
}

void animateWithDurationDelayOptions(
    id, SEL, double duration, double delay, unsigned long, id animations, id completion)
{
    // The message gives duration before delay, while animate takes the delay first. Both are
    // doubles, so a swap would compile unnoticed.
    animate(delay, duration, animations, completion);
}

void animateWithSpring(
    id, SEL, double duration, double delay, double, double, unsigned long, id animations, id completion)
{
    animate(delay, duration, animations, completion);
}

} // namespace

namespace device {

void installViewAnimations()
{
    static const bool installed = [] {
        // The class of a class object is its metaclass, so these become class messages and not
        // instance ones.
        addMethods(object_getClass(UIViewClass()),
            {
                { "animateWithDuration:animations:", animateWithDuration },
                { "animateWithDuration:animations:completion:", animateWithDurationCompletion },
                { "animateWithDuration:delay:options:animations:completion:", animateWithDurationDelayOptions },
                { "animateWithDuration:delay:usingSpringWithDamping:initialSpringVelocity:options:animations:"
                  "completion:",
                    animateWithSpring },
            });
        return true;
    }();
    (void)installed;
}

} // namespace device
