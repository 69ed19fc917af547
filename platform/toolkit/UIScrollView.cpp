/*
 * Scrolling here is a change of the view's own bounds origin, so no separate offset is stored. The
 * animated setter, the layout pass, a drag and a request to show a rect all hand their new offset
 * to the setContentOffset: message, so a subclass that overrides it sees these moves. The layout
 * pass works out the adjusted inset and stores it; drags and rect requests later clamp against
 * that stored value, so a changed inset counts for them from the next layout on. A drag runs from
 * touchesBegan, which records the starting point and offset, through touchesMoved, which works
 * from that record, to touchesEnded, which clears the flags.
 */
#include "platform/toolkit/UIScrollView.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <cmath>

namespace {

// The names have to match the ivars declared in UIScrollViewClass() at the end of the file, since
// the handles are found by string.
struct ScrollIvars {
    Ivar contentSize = class_getInstanceVariable(UIScrollViewClass(), "_contentSize");
    Ivar contentInset = class_getInstanceVariable(UIScrollViewClass(), "_contentInset");
    Ivar adjustedInset = class_getInstanceVariable(UIScrollViewClass(), "_adjustedContentInset");
    Ivar behavior = class_getInstanceVariable(UIScrollViewClass(), "_contentInsetAdjustmentBehavior");
    Ivar dragStart = class_getInstanceVariable(UIScrollViewClass(), "_dragStart");
    Ivar dragStartOffset = class_getInstanceVariable(UIScrollViewClass(), "_dragStartOffset");
    Ivar tracking = class_getInstanceVariable(UIScrollViewClass(), "_tracking");
    Ivar dragging = class_getInstanceVariable(UIScrollViewClass(), "_dragging");
};

const ScrollIvars& ivars() { return lookedUpOnce<ScrollIvars>(); }

// The caller names T, and nothing here checks it against the ivar: it has to be the type given to
// scalarIvar for that ivar. The result is a reference into the object, used for both reads and
// writes.
template<typename T>
T& field(id self, Ivar ivar)
{
    return object_ivarStorage<T>(self, ivar);
}

CGPoint contentOffset(id self, SEL) { return boundsOf(self).origin; }
void setContentOffset(id self, SEL, CGPoint offset)
{
    // The size is carried over from the current bounds, so scrolling leaves the view's extent
    // alone.
    CGRect bounds = boundsOf(self);
    bounds.origin = offset;
    setBounds(self, bounds);
}
void setContentOffsetAnimated(id self, SEL, CGPoint offset, bool)
{
    // The animated flag is ignored and the offset changes at once.
    send<void(CGPoint)>(self, SEL_("setContentOffset:"), offset);
}

CGSize contentSize(id self, SEL) { return field<CGSize>(self, ivars().contentSize); }
// Storing the size neither moves the offset nor asks for a layout; the new height counts the next
// time clampedOffsetY runs.
void setContentSize(id self, SEL, CGSize size) { field<CGSize>(self, ivars().contentSize) = size; }

UIEdgeInsets contentInset(id self, SEL) { return field<UIEdgeInsets>(self, ivars().contentInset); }
void setContentInset(id self, SEL, UIEdgeInsets insets)
{
    field<UIEdgeInsets>(self, ivars().contentInset) = insets;
    // The adjusted inset is recomputed in layoutSubviews alone, so without this request the new
    // inset would stay unused until some other layout.
    send<void()>(self, SEL_("setNeedsLayout"));
}

long behavior(id self, SEL) { return field<long>(self, ivars().behavior); }
void setBehavior(id self, SEL, long behavior)
{
    field<long>(self, ivars().behavior) = behavior;
    send<void()>(self, SEL_("setNeedsLayout"));
}

UIEdgeInsets adjustedContentInset(id self, SEL) { return field<UIEdgeInsets>(self, ivars().adjustedInset); }

// Default for adjustedContentInsetDidChange, so layoutSubviews can send it without asking whether
// a subclass implements it.
void nothing(id, SEL) { }

// The content inset plus what the safe area keeps out at the top and bottom.
UIEdgeInsets adjustedInsetNow(id self)
{
    // Inset and behaviour are read by message rather than from the ivars, so a subclass's
    // overrides count. The left and right insets pass through unchanged.
    UIEdgeInsets insets = send<UIEdgeInsets()>(self, SEL_("contentInset"));
    if (send<long()>(self, SEL_("contentInsetAdjustmentBehavior")) == UIScrollViewContentInsetAdjustmentNever)
        return insets;
    const UIEdgeInsets safe = safeAreaInsetsOf(self);
    insets.top += safe.top;
    insets.bottom += safe.bottom;
    return insets;
}

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UIScrollViewClass(), self, _cmd);
    const UIEdgeInsets before = field<UIEdgeInsets>(self, ivars().adjustedInset);
    const UIEdgeInsets now = adjustedInsetNow(self);
    // An unchanged inset ends the pass here, so ordinary layouts neither move the content nor send
    // the change message.
    if (now == before)
        return;
    // Stored before the two messages below, so code they run already reads the new inset.
    field<UIEdgeInsets>(self, ivars().adjustedInset) = now;
    const CGPoint offset = contentOffsetOf(self);
    // The old inset decides whether the content rests at its top. With the top inset going from 0
    // to 47, an offset of 0 becomes -47, while an offset of 200 stays at 200.
    if (offset.y == -before.top)
        send<void(CGPoint)>(self, SEL_("setContentOffset:"), CGPointMake(offset.x, -now.top));
    send<void()>(self, SEL_("adjustedContentInsetDidChange"));
}

// ---- Dragging --------------------------------------------------------------------------

// The touch's place in its window, which stays put while the content moves under it.
CGPoint touchInWindow(id touches)
{
    // One touch of the set is followed; any others are ignored.
    id touch = firstObjectOf(allObjectsOf(touches));
    return send<CGPoint(id)>(touch, SEL_("locationInView:"), nullptr);
}

// The vertical offsets the content can rest at: from its top under the adjusted inset to its
// bottom above it.
double clampedOffsetY(id self, double y)
{
    const UIEdgeInsets insets = adjustedContentInsetOf(self);
    const double highest = -insets.top;
    // Taking the maximum keeps the range valid for std::clamp when the content is shorter than the
    // view. With insets of 47 and 34 and a view 800 high, content of 1000 gives -47 to 234;
    // content of 100 would give -666 as the lower end, so both ends become -47 and the content
    // stays at its top.
    const double lowest = std::max(
        highest, send<CGSize()>(self, SEL_("contentSize")).height + insets.bottom - boundsOf(self).size.height);
    return std::clamp(y, highest, lowest);
}

// Moves the content the least that shows `rect` (content coordinates) between the insets.
void scrollRectToVisible(id self, SEL, CGRect rect, bool)
{
    const CGRect bounds = boundsOf(self);
    const UIEdgeInsets insets = adjustedContentInsetOf(self);
    double y = bounds.origin.y;
    // The bottom edge is tested first and the top edge second, so for a rect taller than the
    // visible space the top wins. With a view 800 high, insets of 47 and 34 and offset 0, a rect
    // from 900 to 950 passes the visible bottom at 766, so y becomes 950 - 766 = 184.
    if (rect.origin.y + rect.size.height > y + bounds.size.height - insets.bottom)
        y = rect.origin.y + rect.size.height - (bounds.size.height - insets.bottom);
    if (rect.origin.y < y + insets.top)
        y = rect.origin.y - insets.top;
    send<void(CGPoint)>(self, SEL_("setContentOffset:"), CGPointMake(bounds.origin.x, clampedOffsetY(self, y)));
}

bool isDragging(id self, SEL) { return field<bool>(self, ivars().dragging); }
bool isTracking(id self, SEL) { return field<bool>(self, ivars().tracking); }

void touchesBegan(id self, SEL, id touches, id)
{
    field<bool>(self, ivars().tracking) = true;
    field<bool>(self, ivars().dragging) = false;
    // Both records stay fixed for the whole touch, so each move is measured from the start and
    // rounding or clamping in one move doesn't build up in the next.
    field<CGPoint>(self, ivars().dragStart) = touchInWindow(touches);
    field<CGPoint>(self, ivars().dragStartOffset) = contentOffsetOf(self);
}

// A touch that moves up or down more than sideways, past a few points, drags the content.
void touchesMoved(id self, SEL, id touches, id)
{
    if (!field<bool>(self, ivars().tracking))
        return;
    const CGPoint start = field<CGPoint>(self, ivars().dragStart);
    const CGPoint now = touchInWindow(touches);
    const double dy = now.y - start.y;
    // The direction test applies until the drag begins; after that the finger may go sideways or
    // back and still drags. A move of 12 down and 5 across starts a drag, one of 12 down and 15
    // across doesn't.
    if (!field<bool>(self, ivars().dragging)) {
        if (std::fabs(dy) < kScrollStartDistance || std::fabs(dy) <= std::fabs(now.x - start.x))
            return;
        field<bool>(self, ivars().dragging) = true;
    }
    const CGPoint from = field<CGPoint>(self, ivars().dragStartOffset);
    // The content follows the finger, so moving down lowers the offset: from 100, a move of 30
    // down gives 70. The distance covered before the drag began counts too, and the horizontal
    // offset stays as it was at the start.
    send<void(CGPoint)>(self, SEL_("setContentOffset:"), CGPointMake(from.x, clampedOffsetY(self, from.y - dy)));
}

// The offset stays where the last move left it, with no further motion. Cancelled touches end here
// too.
void touchesEnded(id self, SEL, id, id)
{
    field<bool>(self, ivars().tracking) = false;
    field<bool>(self, ivars().dragging) = false;
}

} // namespace

// The class is defined on the first call and the same one is returned afterwards; asking for
// UIViewClass() in the definition makes sure the superclass exists first.
Class UIScrollViewClass()
{
    static Class cls = defineClass({
        .name = "UIScrollView",
        .superclass = UIViewClass(),
        .ivars = {
            scalarIvar<CGSize>("_contentSize"),
            scalarIvar<UIEdgeInsets>("_contentInset"),
            scalarIvar<UIEdgeInsets>("_adjustedContentInset"),
            scalarIvar<long>("_contentInsetAdjustmentBehavior"),
            scalarIvar<CGPoint>("_dragStart"),
            scalarIvar<CGPoint>("_dragStartOffset"),
            scalarIvar<bool>("_tracking"),
            scalarIvar<bool>("_dragging"),
        },
        .methods = {
            { "contentOffset", contentOffset },
            { "setContentOffset:", setContentOffset },
            { "setContentOffset:animated:", setContentOffsetAnimated },
            { "contentSize", contentSize },
            { "setContentSize:", setContentSize },
            { "contentInset", contentInset },
            { "setContentInset:", setContentInset },
            { "contentInsetAdjustmentBehavior", behavior },
            { "setContentInsetAdjustmentBehavior:", setBehavior },
            { "adjustedContentInset", adjustedContentInset },
            { "adjustedContentInsetDidChange", nothing },
            { "layoutSubviews", layoutSubviews },
            { "scrollRectToVisible:animated:", scrollRectToVisible },
            { "isDragging", isDragging },
            { "isTracking", isTracking },
            { "touchesBegan:withEvent:", touchesBegan },
            { "touchesMoved:withEvent:", touchesMoved },
            { "touchesEnded:withEvent:", touchesEnded },
            { "touchesCancelled:withEvent:", touchesEnded },
        },
    });
    return cls;
}
