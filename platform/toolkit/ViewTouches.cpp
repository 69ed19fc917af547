/*
 * Gives UIView its default touch forwarding and hit testing, as plain functions registered under
 * their selectors. Hit testing goes down the tree from a view to its subviews, and unhandled
 * touches climb back up through the superviews. Each step between views is a message, so a
 * subclass that overrides one of these methods takes part at its own level.
 */
#include "platform/toolkit/ViewTouches.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/TouchTaking.h"
#include "platform/toolkit/internal/ViewPoints.h"

namespace {

// One function serves all four touch phases, because `_cmd` carries the selector that was sent and
// is sent on unchanged.
void passToSuperview(id self, SEL _cmd, id touches, id event)
{
    id superview = send<id()>(self, SEL_("superview"));
    if (!superview) {
        device::touchPassedPastRoot();
        return;
    }
    send<void(id, id)>(superview, _cmd, touches, event);
}

bool pointInside(id self, SEL, CGPoint point, id)
{
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    // The far edges are outside: with x 0 and width 100, 0 is in and 100 is not, so two views side
    // by side never both claim the shared edge.
    return point.x >= bounds.origin.x && point.y >= bounds.origin.y && point.x < bounds.origin.x + bounds.size.width
        && point.y < bounds.origin.y + bounds.size.height;
}

id hitTest(id self, SEL, CGPoint point, id event)
{
    // The three-argument calls here and below are the sending functions of ViewMessages.h, not the
    // four-argument ones in this namespace, so overrides are honoured.
    if (!device::takesTouches(self) || !pointInside(self, point, event))
        return nullptr;
    std::vector<Ref<Object>> subviews = device::objectsOfArray(send<id()>(self, SEL_("subviews")));
    // Subviews are listed back to front, so the walk runs in reverse to reach the frontmost first.
    for (auto subview = subviews.rbegin(); subview != subviews.rend(); ++subview) {
        const CGPoint inSubview = device::pointFromSuperview(*subview, point);
        if (id hit = hitTest(*subview, inSubview, event))
            return hit;
    }
    return self;
}

} // namespace

namespace device {

void installViewTouches()
{
    static const bool installed = [] {
        addMethods(UIViewClass(),
            {
                { "touchesBegan:withEvent:", passToSuperview },
                { "touchesMoved:withEvent:", passToSuperview },
                { "touchesEnded:withEvent:", passToSuperview },
                { "touchesCancelled:withEvent:", passToSuperview },
                { "pointInside:withEvent:", pointInside },
                { "hitTest:withEvent:", hitTest },
            });
        return true;
    }();
    (void)installed;
}

} // namespace device
