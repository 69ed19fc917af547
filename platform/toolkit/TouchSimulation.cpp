/*
 * Drives one pretend finger through its phases. A beginning phase hit-tests for a view, makes the
 * touch and event, and stores both in activeTouch; later phases take them from there, update them
 * and send the matching message through deliver. There the recognisers come first, and the view
 * hears the phase only if they let it through. While a message is out, touchPassedPastRoot and
 * touchRecognized write into the shared taking state, from which lastTouchWasTaken answers.
 */
#include "platform/toolkit/TouchSimulation.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIEvent.h"
#include "platform/toolkit/UITouch.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/ViewTouches.h"
#include "platform/toolkit/internal/TouchGestures.h"
#include "platform/toolkit/internal/TouchTaking.h"
#include "platform/toolkit/internal/ViewPoints.h"

#include <string>

namespace device {

namespace {

// The finger between phases. Kept on the heap for the life of the process, so no static
// destructor releases views after the runtime has gone.
struct ActiveTouch {
    Ref<Object> touch;
    Ref<Object> event;
};

ActiveTouch& activeTouch()
{
    static auto* touch = new ActiveTouch;
    return *touch;
}

// What became of the touch down, or of the last one once it has finished.
struct Taking {
    bool taken { false };
    bool phasePassedPastRoot { false };
};

Taking& taking()
{
    static Taking state;
    return state;
}

const char* phaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// The touch's recognisers hear each phase first, then the touched view, unless a recogniser
// has cancelled the touch there.
void deliver(SEL message, id touch, id event)
{
    if (deliverTouchToGestures(message, touch, event)) {
        // Cleared before the send and read after it: if the message runs off the end of the
        // responder chain, touchPassedPastRoot sets it meanwhile. One handled phase is enough,
        // since a later unhandled one leaves taken as it is.
        taking().phasePassedPastRoot = false;
        send<void(id, id)>(viewOf(touch), message, NSSetOf({ touch }), event);
        taking().taken = taking().taken || !taking().phasePassedPastRoot;
    }
    // Runs even when the view was passed over, so the recognisers' side is finished along with the
    // touch.
    if (message == SEL_("touchesEnded:withEvent:") || message == SEL_("touchesCancelled:withEvent:"))
        finishGestureTouch();
}

} // namespace

bool simulateTouch(id view, CGPoint pointInView, TouchPhase phase)
{
    installViewTouches();
    AutoreleasePool pool;
    ActiveTouch& active = activeTouch();
    const double now = clockNow();
    const CGPoint rootPoint = pointToRoot(view, pointInView);

    if (phase == TouchPhase::Began) {
        if (active.touch) {
            systemLog("simulateTouch: a touch is already down; end or cancel it before another begins");
            return false;
        }
        // Hit testing looks only downward from the view, so its ancestors are asked separately.
        if (!view || !takesTouchesWithAncestors(view))
            return false;
        id hit = hitTest(view, pointInView, nullptr);
        if (!hit)
            return false;
        // Reset only once a view is hit, so a refused start leaves the previous touch's result
        // readable.
        taking() = Taking {};
        active.touch = makeTouch(hit, rootPoint, now);
        active.event = makeTouchEvent(active.touch, now);
        deliver(SEL_("touchesBegan:withEvent:"), active.touch, active.event);
        return true;
    }

    if (!active.touch) {
        systemLog(std::string("simulateTouch: ") + phaseName(phase) + " without a touch down; nothing sent");
        return false;
    }
    // Copies the references, so the touch and event outlive the clearing below. That clearing
    // comes before the send, so a handler of the last phase already finds touchIsDown false.
    ActiveTouch finishing = active;
    UITouchPhase touchPhase = UITouchPhaseMoved;
    SEL message = SEL_("touchesMoved:withEvent:");
    if (phase == TouchPhase::Ended) {
        touchPhase = UITouchPhaseEnded;
        message = SEL_("touchesEnded:withEvent:");
    } else if (phase == TouchPhase::Cancelled) {
        touchPhase = UITouchPhaseCancelled;
        message = SEL_("touchesCancelled:withEvent:");
    }
    if (phase != TouchPhase::Moved)
        active = ActiveTouch {};
    updateTouch(finishing.touch, rootPoint, touchPhase, now);
    setEventTimestamp(finishing.event, now);
    deliver(message, finishing.touch, finishing.event);
    return true;
}

bool lastTouchWasTaken() { return taking().taken; }

bool touchIsDown() { return static_cast<bool>(activeTouch().touch); }

void touchPassedPastRoot() { taking().phasePassedPastRoot = true; }

void touchRecognized() { taking().taken = true; }

void resetTouchForTesting()
{
    // The taken result is left as it was.
    activeTouch() = ActiveTouch {};
    forgetGestureTouch();
}

bool simulateTap(id view, CGPoint pointInView)
{
    return simulateTouch(view, pointInView, TouchPhase::Began) && simulateTouch(view, pointInView, TouchPhase::Ended);
}

} // namespace device
