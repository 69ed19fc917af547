/*
 * Follows one touch and keeps two points for it: where it came down and where it is now. The touch
 * handlers store the points first and then move the recogniser's state, and translation is worked
 * out from the points when asked, so it means something only once touchesBegan has set both. The
 * points are taken against the window, not the list, so rows sliding under the finger do not
 * change the measured distance.
 */
#include "platform/toolkit/UIContextMenuScrollGestureRecognizer.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIGestureRecognizer.h"

#include <cmath>

namespace {

// These names must match the ones given to defineClass below, since the lookup goes by string.
struct Ivars {
    Ivar down = class_getInstanceVariable(UIContextMenuScrollGestureRecognizerClass(), "_downPoint");
    Ivar now = class_getInstanceVariable(UIContextMenuScrollGestureRecognizerClass(), "_touchPoint");
};

const Ivars& ivars() { return lookedUpOnce<Ivars>(); }

CGPoint& down(id self) { return object_ivarStorage<CGPoint>(self, ivars().down); }
CGPoint& now(id self) { return object_ivarStorage<CGPoint>(self, ivars().now); }

// Where the touch is, in the coordinates of the touched view's root (its window).
CGPoint touchPoint(id touches)
{
    id touch = firstObjectOf(allObjectsOf(touches));
    return send<CGPoint(id)>(touch, SEL_("locationInView:"), nullptr);
}

long stateOf(id self) { return send<long()>(self, SEL_("state")); }
void setState(id self, long state) { send<void(long)>(self, SEL_("setState:"), state); }

// Setting both points together makes translation 0 until the first move and drops what an earlier
// touch left.
void touchesBegan(id self, SEL, id touches, id) { down(self) = now(self) = touchPoint(touches); }

void touchesMoved(id self, SEL, id touches, id)
{
    now(self) = touchPoint(touches);
    const double dx = now(self).x - down(self).x, dy = now(self).y - down(self).y;
    switch (stateOf(self)) {
    case UIGestureRecognizerStatePossible:
        // With dx 4 and dy -12 the drag begins; with dx 12 and dy 11 it fails, as does an exact
        // diagonal of 10 and 10, because the vertical test is strict. With dx 3 and dy 6 nothing
        // is decided yet and the next move is tested afresh from the same down point.
        if (std::fabs(dy) >= kMenuScrollStartDistance && std::fabs(dy) > std::fabs(dx))
            setState(self, UIGestureRecognizerStateBegan);
        else if (std::fabs(dx) >= kMenuScrollStartDistance)
            setState(self, UIGestureRecognizerStateFailed);
        break;
    case UIGestureRecognizerStateBegan:
    // Direction no longer matters once the drag has begun: sideways moves are reported as changes
    // too.
    case UIGestureRecognizerStateChanged: setState(self, UIGestureRecognizerStateChanged); break;
    default: break;
    }
}

void touchesEnded(id self, SEL, id touches, id)
{
    // Stored before the state changes, so whoever reads translation at the end gets the point
    // where the finger lifted.
    now(self) = touchPoint(touches);
    const long state = stateOf(self);
    const bool dragging = state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged;
    setState(self, dragging ? UIGestureRecognizerStateEnded : UIGestureRecognizerStateFailed);
}

void touchesCancelled(id self, SEL, id, id)
{
    // The points stay as the last move left them, so translation still gives the last distance
    // after a cancel.
    const long state = stateOf(self);
    const bool dragging = state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged;
    setState(self, dragging ? UIGestureRecognizerStateCancelled : UIGestureRecognizerStateFailed);
}

// Down at y 300 and now at 260 gives -40. The distance that started the drag is included, so the
// value is already at least 10 either way when the state becomes Began.
double translation(id self, SEL) { return now(self).y - down(self).y; }

} // namespace

Class UIContextMenuScrollGestureRecognizerClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuScrollGestureRecognizer",
        .superclass = UIGestureRecognizerClass(),
        .ivars = { scalarIvar<CGPoint>("_downPoint"), scalarIvar<CGPoint>("_touchPoint") },
        .methods = {
            { "touchesBegan:withEvent:", touchesBegan },
            { "touchesMoved:withEvent:", touchesMoved },
            { "touchesEnded:withEvent:", touchesEnded },
            { "touchesCancelled:withEvent:", touchesCancelled },
            { "translation", translation },
        },
    });
    return cls;
}
