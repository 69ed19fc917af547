/*
 * Shows a stack of view controllers in which the child controller list is itself the stack, so
 * there is no second record to keep in step. A push or pop changes the child list first, then
 * replaceTopView swaps the views and showItems hands the bar the items of whatever the list now
 * holds. The bar is made on first demand and kept in the one instance variable; loadView and
 * viewDidLayoutSubviews place it, and safeAreaInsetsForChild turns its position into an inset for
 * the top child. Stack changes also work before the view is loaded: loadView later puts in the
 * view of the controller that is then on top.
 */
#include "platform/toolkit/UINavigationController.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/SafeAreas.h"
#include "platform/toolkit/UINavigationBar.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/ViewHierarchy.h"
#include "platform/toolkit/internal/ViewPoints.h"

#include <algorithm>
#include <vector>

namespace {

using Controllers = std::vector<Ref<Object>>;

// A snapshot, root first: later changes to the children do not alter a list already taken, which
// popAbove relies on.
Controllers stack(id self) { return device::objectsOfArray(childViewControllersOf(self)); }

// Null for an empty stack, so callers can pass the result on as "no controller".
id top(const Controllers& controllers) { return controllers.empty() ? nullptr : controllers.back().get(); }

void showItems(id self)
{
    // The whole list is rebuilt from the stack each time, bottom first. For a stack of A then B
    // the bar gets both items, shows B's title and takes the back button's from A.
    std::vector<Ref<Object>> items;
    for (const Ref<Object>& controller : stack(self))
        items.emplace_back(navigationItemOf(controller));
    send<void(id, bool)>(navigationBarOf(self), SEL_("setItems:animated:"), device::arrayOfObjects(items), false);
}

// Where the top controller's view lies in the controller's view: all of it, under the bar.
CGRect fullView(id container)
{
    // Takes the size alone and starts at 0, 0, so a bounds origin that has moved does not shift
    // the result.
    const CGRect bounds = send<CGRect()>(container, SEL_("bounds"));
    return CGRectMake(0, 0, bounds.size.width, bounds.size.height);
}

// The view serves as both container and column here: the bar spans its full width.
void placeOwnBar(id self, id view)
{
    id bar = navigationBarOf(self);
    send<void(CGRect)>(bar, SEL_("setFrame:"), UINavigationControllerBarFrame(self, view, fullView(view)));
}

// Puts `incoming`'s view in place of `outgoing`'s below the bar, as one appearance transition.
void replaceTopView(id self, id outgoing, id incoming)
{
    // Without a loaded view there is nothing to swap, but the bar's items below are still brought
    // up to date.
    if (id container = viewIfLoadedOf(self)) {
        // Declared before any view moves and destroyed at the end of this block, so it spans both
        // the removal and the insertion.
        const device::AppearanceTransition transition;
        if (outgoing && outgoing != incoming)
            send<void()>(viewOf(outgoing), SEL_("removeFromSuperview"));
        if (incoming) {
            id view = viewOf(incoming);
            send<void(CGRect)>(view, SEL_("setFrame:"), fullView(container));
            // The incoming view covers the container from y 0, so it has to go beneath the bar or
            // it would hide it.
            send<void(id, id)>(container, SEL_("insertSubview:belowSubview:"), view, navigationBarOf(self));
        }
    }
    showItems(self);
}

// The root goes through the ordinary push, so a null root is refused there and leaves an empty
// stack.
id initWithRootViewController(id self, SEL, id root)
{
    self = send<id()>(self, SEL_("init"));
    pushViewController(self, root, false);
    return self;
}

id viewControllers(id self, SEL) { return childViewControllersOf(self); }
id topViewController(id self, SEL) { return top(stack(self)); }

// Later calls answer the same bar. The screen's width is just a starting frame; placeOwnBar sets
// the real one once a view holds the bar.
id navigationBar(id self, SEL)
{
    Ivar ivar = class_getInstanceVariable(UINavigationControllerClass(), "_navigationBar");
    if (id bar = object_getIvar(self, ivar))
        return bar;
    const CGRect screen = send<CGRect()>(mainScreen(), SEL_("bounds"));
    Ref<Object> bar = adopt(send<id(CGRect)>(send<id()>(UINavigationBarClass(), SEL_("alloc")), SEL_("initWithFrame:"),
        CGRectMake(0, 0, screen.size.width, kNavigationBarHeight)));
    send<void(id)>(bar, SEL_("setDelegate:"), self);
    object_setIvar(self, ivar, bar);
    return bar;
}

void pushViewController(id self, SEL, id controller, bool)
{
    // Refusing a controller that is already a child keeps each one in the stack at most once.
    if (!controller || controller == self || parentViewControllerOf(controller) == self)
        return;
    // Read before the child is added: afterwards the top of the stack would be the new controller
    // itself.
    const Ref<Object> outgoing(top(stack(self)));
    addChildViewController(self, controller);
    replaceTopView(self, outgoing, controller);
    // Comes last, when the child is in the list and its view, if this controller's is loaded, is
    // in place.
    didMoveToParentViewController(controller, self);
}

// Takes the controllers above the first `keep` off the stack; the caller has checked there
// are some. Answers them, bottom first, kept alive by the autorelease pool.
Controllers popAbove(id self, size_t keep)
{
    // Both ends of the swap are read from this snapshot, because the loop below shortens the real
    // stack. With A, B, C and keep 1, B and C are popped, C is the outgoing top and A the incoming
    // one. `keep` must be at least 1, or before[keep - 1] would index outside the list.
    const Controllers before = stack(self);
    Controllers popped(before.begin() + static_cast<long>(keep), before.end());
    for (const Ref<Object>& controller : popped) {
        objc_autorelease(objc_retain(controller.get()));
        willMoveToParentViewController(controller, nullptr);
        removeFromParentViewController(controller);
    }
    // Runs after the children have left, so that showItems reads the shortened stack.
    replaceTopView(self, top(before), before[keep - 1]);
    return popped;
}

id popViewControllerAnimated(id self, SEL, bool)
{
    const size_t count = stack(self).size();
    // With one controller or none there is nothing to pop. Otherwise keeping count - 1 pops
    // exactly one. The vector holding it dies with this statement, and the autorelease in popAbove
    // keeps the answered pointer valid.
    return count < 2 ? nullptr : popAbove(self, count - 1).front().get();
}

id popToRootViewControllerAnimated(id self, SEL, bool)
{
    // Answers an empty array, not null, when there is nothing above the root.
    return device::arrayOfObjects(stack(self).size() < 2 ? Controllers {} : popAbove(self, 1));
}

void loadView(id self, SEL _cmd)
{
    sendSuper<void()>(UINavigationControllerClass(), self, _cmd);
    id view = viewIfLoadedOf(self);
    id bar = navigationBarOf(self);
    // The bar has to be a subview before replaceTopView runs, since that inserts the top view
    // relative to it. The outgoing controller is null because nothing is shown yet.
    placeOwnBar(self, view);
    send<void(id)>(view, SEL_("addSubview:"), bar);
    replaceTopView(self, nullptr, top(stack(self)));
}

// The bar and the top view follow the controller's view when its size changes (in a split
// view's column, say). A bar that a container holds is the container's to place.
void viewDidLayoutSubviews(id self, SEL)
{
    id view = viewIfLoadedOf(self);
    id bar = navigationBarOf(self);
    if (send<id()>(bar, SEL_("superview")) == view)
        placeOwnBar(self, view);
    // A top view that is not loaded, or that sits in some other view, keeps its frame.
    id topView = viewIfLoadedOf(top(stack(self)));
    if (topView && send<id()>(topView, SEL_("superview")) == view)
        send<void(CGRect)>(topView, SEL_("setFrame:"), fullView(view));
}

// The top child's view keeps out of what the bar covers of it, wherever the bar is held.
UIEdgeInsets safeAreaInsetsForChild(id self, SEL, id child)
{
    id bar = navigationBarOf(self);
    id view = viewIfLoadedOf(child);
    // The two rectangles below can be compared only when both views hang from the same root;
    // otherwise, as with a hidden or unattached bar or a child that is not on top, nothing is
    // covered.
    if (child != top(stack(self)) || !view || send<bool()>(bar, SEL_("isHidden")) || !send<id()>(bar, SEL_("superview"))
        || device::rootViewOf(bar) != device::rootViewOf(view))
        return UIEdgeInsetsZero;
    const CGRect barRect = device::rectToRoot(bar, send<CGRect()>(bar, SEL_("bounds")));
    const CGRect viewRect = device::rectToRoot(view, send<CGRect()>(view, SEL_("bounds")));
    // The distance from the view's top to the bar's bottom edge. A bar at y 47 and 44 high over a
    // view at y 0 gives 91; a view starting at y 100 would give -9, which is held at 0.
    return UIEdgeInsetsMake(std::max(0.0, barRect.origin.y + barRect.size.height - viewRect.origin.y), 0, 0, 0);
}

} // namespace

Class UINavigationControllerClass()
{
    static Class cls = defineClass({
        .name = "UINavigationController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_navigationBar") },
        .methods = {
            { "initWithRootViewController:", initWithRootViewController },
            { "viewControllers", viewControllers },
            { "topViewController", topViewController },
            { "navigationBar", navigationBar },
            { "pushViewController:animated:", pushViewController },
            { "popViewControllerAnimated:", popViewControllerAnimated },
            { "popToRootViewControllerAnimated:", popToRootViewControllerAnimated },
            { "loadView", loadView },
            { "viewDidLayoutSubviews", viewDidLayoutSubviews },
            { "_safeAreaInsetsForChildViewController:", safeAreaInsetsForChild },
        },
    });
    return cls;
}

// The lower of the column's top and the safe area's top wins. A column at y 0 in a container whose
// safe area starts at 47 puts the bar at 47, while a column that already starts at 60 keeps 60.
// The height follows the bar's answer, 44 or 96 with a large title, while x and width are the
// column's.
CGRect UINavigationControllerBarFrame(id navigationController, id container, CGRect column)
{
    id bar = navigationBarOf(navigationController);
    const double top = std::max(column.origin.y, safeAreaInsetsOf(container).top);
    const CGSize size = sizeThatFits(bar, CGSizeMake(column.size.width, 0));
    return CGRectMake(column.origin.x, top, column.size.width, size.height);
}
