#include "platform/toolkit/internal/ViewPoints.h"
#include "platform/toolkit/ViewMessages.h"

namespace device {

CGPoint pointToSuperview(id view, CGPoint point)
{
    // With frame origin (10, 20) and bounds origin (0, 100), the point (5, 130) becomes (15, 50)
    // in the superview.
    const CGRect frame = send<CGRect()>(view, SEL_("frame"));
    const CGRect bounds = send<CGRect()>(view, SEL_("bounds"));
    return CGPointMake(point.x - bounds.origin.x + frame.origin.x, point.y - bounds.origin.y + frame.origin.y);
}

CGPoint pointFromSuperview(id view, CGPoint point)
{
    const CGRect frame = send<CGRect()>(view, SEL_("frame"));
    const CGRect bounds = send<CGRect()>(view, SEL_("bounds"));
    return CGPointMake(point.x - frame.origin.x + bounds.origin.x, point.y - frame.origin.y + bounds.origin.y);
}

id rootViewOf(id view)
{
    id root = view;
    while (id superview = send<id()>(root, SEL_("superview")))
        root = superview;
    return root;
}

CGPoint pointToRoot(id view, CGPoint point)
{
    for (id walk = view; walk; walk = send<id()>(walk, SEL_("superview"))) {
        // The root's own frame is left out, so the result stays in the root's coordinates.
        if (send<id()>(walk, SEL_("superview")))
            point = pointToSuperview(walk, point);
    }
    return point;
}

CGPoint pointFromRoot(id view, CGPoint point)
{
    if (!view)
        return point;
    // The superview's conversion runs first, so the offsets come off from the root inwards.
    if (id superview = send<id()>(view, SEL_("superview")))
        return pointFromSuperview(view, pointFromRoot(superview, point));
    return point;
}

bool takesTouches(id view)
{
    return view && !send<bool()>(view, SEL_("isHidden")) && isUserInteractionEnabled(view) && alphaOf(view) >= 0.01;
}

bool takesTouchesWithAncestors(id view)
{
    if (!view)
        return false;
    for (id walk = view; walk; walk = send<id()>(walk, SEL_("superview"))) {
        if (!takesTouches(walk))
            return false;
    }
    return true;
}

} // namespace device
