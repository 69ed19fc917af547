/*
 * Works out how far a view's content must keep from each edge. It walks up to the top of the view
 * tree, takes the screen's safe rect there, and narrows it on the way back down at each view that
 * has a controller. All rects are compared in root coordinates; safeAreaInsets turns the final
 * overlap into distances from the view's own edges. Nothing is cached except the layout guide
 * object, which asks its view anew for each layoutFrame.
 */
#include "platform/toolkit/SafeAreas.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ViewObject.h"
#include "platform/toolkit/internal/ViewPoints.h"

#include <algorithm>

namespace {

// Only its address matters, as the association key.
const char kLayoutGuide = 0; // on a view: its safe-area layout guide (strong)

// The size stops at zero but the origin still moves by the full inset: a height of 30 with 20 off
// top and bottom becomes 0, with y 20 further down.
CGRect insetBy(CGRect rect, UIEdgeInsets insets)
{
    return CGRectMake(rect.origin.x + insets.left, rect.origin.y + insets.top,
        std::max(0.0, rect.size.width - insets.left - insets.right),
        std::max(0.0, rect.size.height - insets.top - insets.bottom));
}

// The overlap of two rects; where they do not meet, an empty rect at the nearest edge of `a`.
CGRect intersect(CGRect a, CGRect b)
{
    // The larger near edge and the smaller far edge bound the overlap: spans 0 to 100 and 60 to
    // 150 give 60 to 100. Spans that do not meet give a negative length, clamped to 0, and an
    // empty result stays empty through further intersections.
    const double left = std::max(a.origin.x, b.origin.x);
    const double top = std::max(a.origin.y, b.origin.y);
    const double right = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const double bottom = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return CGRectMake(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
}

UIEdgeInsets sum(UIEdgeInsets a, UIEdgeInsets b)
{
    return UIEdgeInsetsMake(a.top + b.top, a.left + b.left, a.bottom + b.bottom, a.right + b.right);
}

// The answer of a plain controller, which covers nothing of its children. A container replaces it
// to report its own bars.
UIEdgeInsets noInsetsForChild(id, SEL, id) { return UIEdgeInsetsZero; }

// The safe part of `view`, in its root's coordinates.
CGRect safeRectInRoot(id view)
{
    id superview = send<id()>(view, SEL_("superview"));
    CGRect safe;
    if (superview) {
        // The superview's result is already in root coordinates, so it needs no conversion at this
        // level.
        safe = safeRectInRoot(superview);
    } else if (device::isView(view) && device::isWindowView(asView(view))) {
        // The window's own coordinates are its root's; the screen's safe part, moved into them.
        id screen = mainScreen();
        const CGRect frame = send<CGRect()>(view, SEL_("frame"));
        CGRect screenSafe = insetBy(send<CGRect()>(screen, SEL_("bounds")), safeAreaInsetsOf(screen));
        const CGRect bounds = boundsOf(view);
        // Moves from screen to window coordinates: a safe top at 20 on the screen lies at 10 in a
        // window whose frame starts at y 10 and whose bounds start at 0.
        screenSafe.origin.x += bounds.origin.x - frame.origin.x;
        screenSafe.origin.y += bounds.origin.y - frame.origin.y;
        safe = screenSafe;
    } else {
        // A tree whose top is no window has no screen to keep clear of, so that view's whole
        // bounds count as safe.
        return device::rectToRoot(view, boundsOf(view));
    }
    if (id controller = device::isView(view) ? asView(view)->viewController.get() : nullptr) {
        UIEdgeInsets own = send<UIEdgeInsets()>(controller, SEL_("additionalSafeAreaInsets"));
        if (id parent = parentViewControllerOf(controller))
            own = sum(own, send<UIEdgeInsets(id)>(parent, SEL_("_safeAreaInsetsForChildViewController:"), controller));
        // The controller's insets are measured from the view's own edges and intersected, not
        // added to what came from above: for a view at the top, a safe top of 20 and an own inset
        // of 44 give 44, not 64.
        safe = intersect(safe, device::rectToRoot(view, insetBy(boundsOf(view), own)));
    }
    return safe;
}

bool inWindow(id view) { return send<id()>(view, SEL_("window")) != nullptr; }

UIEdgeInsets safeAreaInsets(id self, SEL)
{
    if (!inWindow(self))
        return UIEdgeInsetsZero;
    const CGRect own = device::rectToRoot(self, boundsOf(self));
    const CGRect safe = intersect(own, safeRectInRoot(self));
    // With nothing safe left, the top inset takes the whole height, so insetBy in layoutFrame
    // yields a rect of zero height.
    if (safe.size.width <= 0 || safe.size.height <= 0)
        return UIEdgeInsetsMake(own.size.height, 0, 0, 0);
    // The safe rect lies within the view here, so no inset is negative. A view 800 high at y 0
    // with a safe rect from 44, 722 high, gets 44 at the top and 800 - 44 - 722 = 34 at the
    // bottom.
    return UIEdgeInsetsMake(safe.origin.y - own.origin.y, safe.origin.x - own.origin.x,
        own.origin.y + own.size.height - safe.origin.y - safe.size.height,
        own.origin.x + own.size.width - safe.origin.x - safe.size.width);
}

id safeAreaLayoutGuide(id self, SEL)
{
    if (id guide = objc_getAssociatedObject(self, &kLayoutGuide))
        return guide;
    Ref<Object> guide = adopt(send<id()>(UILayoutGuideClass(), SEL_("new")));
    // The view retains its guide, so the guide refers back through a weak reference; a strong one
    // would keep both alive for good.
    object_setIvar(guide, class_getInstanceVariable(UILayoutGuideClass(), "_owningView"), makeWeakReference(self));
    objc_setAssociatedObject(self, &kLayoutGuide, guide.get(), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    return guide;
}

id owningView(id self, SEL)
{
    return weakReferenceTarget(object_getIvar(self, class_getInstanceVariable(UILayoutGuideClass(), "_owningView")));
}

// Given in the view's own bounds coordinates, so a scrolled bounds origin is included. A guide
// that outlives its view answers a zero rect.
CGRect layoutFrame(id self, SEL)
{
    id view = send<id()>(self, SEL_("owningView"));
    return view ? insetBy(boundsOf(view), safeAreaInsetsOf(view)) : CGRectZero;
}

} // namespace

Class UILayoutGuideClass()
{
    static Class cls = defineClass({
        .name = "UILayoutGuide",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_owningView") },
        .methods = {
            { "owningView", owningView },
            { "layoutFrame", layoutFrame },
        },
    });
    return cls;
}

namespace device {

// Only the origin is converted; the size is carried over unchanged.
CGRect rectToRoot(id view, CGRect rect)
{
    const CGPoint origin = pointToRoot(view, rect.origin);
    return CGRectMake(origin.x, origin.y, rect.size.width, rect.size.height);
}

void installSafeAreas()
{
    // The static's initialiser runs once, so later calls cannot add the methods again over
    // replacements made since.
    static const bool installed = [] {
        addMethods(
            UIViewClass(), { { "safeAreaInsets", safeAreaInsets }, { "safeAreaLayoutGuide", safeAreaLayoutGuide } });
        addMethods(UIViewControllerClass(), { { "_safeAreaInsetsForChildViewController:", noInsetsForChild } });
        UILayoutGuideClass();
        return true;
    }();
    (void)installed;
}

} // namespace device
