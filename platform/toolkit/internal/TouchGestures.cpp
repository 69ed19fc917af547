/*
 * Keeps one record of the touch that is down and passes its phases to the recognisers gathered
 * when it began. A recogniser that recognises may cancel the touch in the touched view, and from
 * then on deliverTouchToGestures answers false. finishGestureTouch must follow the last phase, so
 * that the recognisers are reset for the next touch.
 */
#include "platform/toolkit/internal/TouchGestures.h"

#include "platform/foundation/NSSet.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/ViewGestures.h"
#include "platform/toolkit/internal/TouchTaking.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace device {

namespace {

// The touch that is down and its recognisers. Kept on the heap for the life of the process,
// so no static destructor releases objects after the runtime has gone.
struct GestureTouch {
    Ref<Object> touch;
    Ref<Object> event;
    std::vector<Ref<Object>> recognizers;
    bool cancelledInView { false };
};

GestureTouch& current()
{
    static auto* touch = new GestureTouch;
    return *touch;
}

std::vector<Ref<Object>> gatherRecognizers(id view)
{
    std::vector<Ref<Object>> found;
    for (id walk = view; walk; walk = send<id()>(walk, SEL_("superview"))) {
        for (const Ref<Object>& recognizer : gestureRecognizersOf(walk)) {
            if (isEnabled(recognizer))
                found.push_back(recognizer);
        }
    }
    return found;
}

// A recogniser that has ended, failed or been disabled since the touch began hears no further
// phases, though it stays in the list and is still reset at the end.
bool stillWatching(id recognizer)
{
    const long state = send<long()>(recognizer, SEL_("state"));
    return isEnabled(recognizer)
        && (state == UIGestureRecognizerStatePossible || state == UIGestureRecognizerStateBegan
            || state == UIGestureRecognizerStateChanged);
}

} // namespace

bool deliverTouchToGestures(SEL message, id touch, id event)
{
    GestureTouch& active = current();
    if (message == SEL_("touchesBegan:withEvent:"))
        active = GestureTouch { Ref<Object>(touch), Ref<Object>(event), gatherRecognizers(viewOf(touch)), false };
    // A copy, since a recogniser's action may replace or drop the current touch while the loop
    // runs.
    const std::vector<Ref<Object>> recognizers = active.recognizers;
    for (const Ref<Object>& recognizer : recognizers) {
        if (stillWatching(recognizer))
            send<void(id, id)>(recognizer, message, NSSetOf({ touch }), event);
    }
    // Read after the sends, so a recogniser that cancels the touch during this phase already
    // withholds this same phase from the view.
    return !active.cancelledInView;
}

void finishGestureTouch()
{
    // The record is emptied before anything is sent, so code run by these messages finds no touch
    // down.
    const GestureTouch finished = std::exchange(current(), GestureTouch {});
    for (const Ref<Object>& recognizer : finished.recognizers) {
        if (send<long()>(recognizer, SEL_("state")) == UIGestureRecognizerStatePossible)
            send<void(long)>(recognizer, SEL_("setState:"), UIGestureRecognizerStateFailed);
        send<void()>(recognizer, SEL_("reset"));
    }
}

void forgetGestureTouch() { current() = GestureTouch {}; }

bool gestureMayBegin(id recognizer)
{
    id home = viewOf(recognizer);
    id touch = current().touch.get();
    // With no touch down, only the recogniser's own view is asked; otherwise the first refusal on
    // the way up ends the walk.
    for (id walk = touch ? viewOf(touch) : home; walk; walk = send<id()>(walk, SEL_("superview"))) {
        if (!send<bool(id)>(walk, SEL_("gestureRecognizerShouldBegin:"), recognizer))
            return false;
        if (walk == home)
            break;
    }
    return true;
}

void gestureRecognized(id recognizer)
{
    GestureTouch& active = current();
    const bool takesPart = std::any_of(active.recognizers.begin(), active.recognizers.end(),
        [&](const Ref<Object>& r) { return r.get() == recognizer; });
    if (takesPart)
        touchRecognized();
    if (!takesPart || active.cancelledInView || !send<bool()>(recognizer, SEL_("cancelsTouchesInView")))
        return;
    // Set before the send, so a second recogniser, or one recognising inside touchesCancelled:,
    // does not cancel the touch again.
    active.cancelledInView = true;
    const Ref<Object> touch = active.touch;
    const Ref<Object> event = active.event;
    send<void(id, id)>(viewOf(touch), SEL_("touchesCancelled:withEvent:"), NSSetOf({ touch.get() }), event);
}

} // namespace device
