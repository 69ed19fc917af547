/*
 * The container keeps no state of its own: the list of child controllers decides what is shown,
 * and the columns are worked out anew from it whenever children are placed. Changing the list,
 * loading the view and each layout pass lead to placeChildren, which asks columns for the
 * controllers to show and their frames, takes out the rest and puts the shown views in.
 * showDetailViewController either pushes onto a navigation controller or builds a new list for
 * setViewControllers, which replaces just the part that differs.
 */
#include "platform/toolkit/UISplitViewController.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UITraitCollection.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/ViewHierarchy.h"

#include <algorithm>
#include <vector>

namespace {

using Controllers = std::vector<Ref<Object>>;

// A separate list of references, so a loop over it isn't disturbed when children leave the parent.
Controllers children(id self) { return device::objectsOfArray(childViewControllersOf(self)); }

bool isNavigation(id controller) { return object_isKindOfClass(controller, UINavigationControllerClass()); }

// The idiom alone decides, not the width, so a narrow container of another idiom still counts as
// expanded.
bool isCollapsed(id self, SEL)
{
    return send<long()>(traitCollectionOf(self), SEL_("userInterfaceIdiom")) == UIUserInterfaceIdiomPhone;
}

double primaryColumnWidth(id self, SEL)
{
    // Zero also serves as the sign for a single column, which columns tests for.
    return !send<bool()>(self, SEL_("isCollapsed")) && children(self).size() > 1 ? kSplitPrimaryColumnWidth : 0;
}

// The controller is a borrowed pointer, so the Controllers list it came from has to outlive the
// column, as kids does in placeChildren.
struct Column {
    id controller;
    CGRect frame;
};

// The children shown and where, in the container's bounds.
std::vector<Column> columns(id self, const Controllers& shownFrom, CGRect bounds)
{
    if (shownFrom.empty())
        return {};
    const double primary = send<double()>(self, SEL_("primaryColumnWidth"));
    if (primary <= 0)
        return { { shownFrom.back().get(), bounds } };
    // In bounds of 1024 x 768 the primary gets x 0 to 320 and the secondary starts at 320 with a
    // width of 704.
    return {
        { shownFrom.front().get(), CGRectMake(0, 0, primary, bounds.size.height) },
        { shownFrom.back().get(), CGRectMake(primary, 0, bounds.size.width - primary, bounds.size.height) },
    };
}

// Takes a child's view out of the container; a navigation controller's bar, which the container
// held, goes back along the top of the controller's own view.
void takeOut(id container, id controller)
{
    // Asking for the view only if loaded avoids creating one just to remove it.
    id view = viewIfLoadedOf(controller);
    if (!view)
        return;
    // A view that has since been put somewhere else is left where it is; the bar gets the same
    // test below.
    if (superviewOf(view) == container)
        send<void()>(view, SEL_("removeFromSuperview"));
    if (!isNavigation(controller))
        return;
    id bar = navigationBarOf(controller);
    if (superviewOf(bar) == container) {
        setFrame(bar, UINavigationControllerBarFrame(controller, view, boundsOf(view)));
        addSubview(view, bar);
    }
}

void placeChildren(id self)
{
    id container = viewIfLoadedOf(self);
    // Before the view is loaded there is nothing to place; loadView calls this again once it is.
    if (!container)
        return;
    const Controllers kids = children(self);
    const std::vector<Column> shown = columns(self, kids, boundsOf(container));
    for (const Ref<Object>& kid : kids) {
        if (std::none_of(shown.begin(), shown.end(), [&](const Column& c) { return c.controller == kid.get(); }))
            takeOut(container, kid);
    }
    for (const Column& column : shown) {
        id view = viewOf(column.controller);
        setFrame(view, column.frame);
        // The view goes in before its bar, so the bar lies over it.
        addSubview(container, view);
        if (isNavigation(column.controller)) {
            id bar = navigationBarOf(column.controller);
            setFrame(bar, UINavigationControllerBarFrame(column.controller, container, column.frame));
            addSubview(container, bar);
        }
    }
}

// The controllers of `array` in order, each once, leaving out what is no view controller and
// the container itself.
Controllers acceptable(id self, id array)
{
    Controllers accepted;
    for (const Ref<Object>& object : device::objectsOfArray(array)) {
        if (object.get() != self && object_isKindOfClass(object, UIViewControllerClass())
            && std::find(accepted.begin(), accepted.end(), object) == accepted.end())
            accepted.push_back(object);
    }
    return accepted;
}

id viewControllers(id self, SEL) { return childViewControllersOf(self); }

// Children from the first that differs from the new list on leave; the rest of the new list
// joins, so the children end up in the list's order.
void setViewControllers(id self, SEL, id array)
{
    const Controllers incoming = acceptable(self, array);
    const Controllers current = children(self);
    size_t same = 0;
    // The common start of both lists is left untouched. Going from A, B to A, C keeps A, removes B
    // and adds C; going from A, B to B, A shares no start, so both leave and join again.
    while (same < current.size() && same < incoming.size() && current[same] == incoming[same])
        ++same;

    // Held until the function returns, so it spans the removals, the additions and the placing.
    const device::AppearanceTransition transition;
    id container = viewIfLoadedOf(self);
    for (size_t i = same; i < current.size(); ++i) {
        // A leaving child is told first, then loses its view and gets its bar back, and is removed
        // from the parent last.
        willMoveToParentViewController(current[i], nullptr);
        if (container)
            takeOut(container, current[i]);
        removeFromParentViewController(current[i]);
    }
    for (size_t i = same; i < incoming.size(); ++i)
        addChildViewController(self, incoming[i].get());
    placeChildren(self);
    // New children hear that the move is done after placeChildren, when a loaded container already
    // holds the views it shows.
    for (size_t i = same; i < incoming.size(); ++i)
        didMoveToParentViewController(incoming[i], self);
}

void showDetailViewController(id self, SEL, id controller, id)
{
    if (!controller)
        return;
    Controllers next = children(self);
    if (send<bool()>(self, SEL_("isCollapsed")) && !next.empty() && isNavigation(next.back())) {
        // The push changes the navigation controller's stack and leaves this container's own
        // children as they are.
        pushViewController(next.back(), controller, true);
        return;
    }
    if (next.size() > 1)
        next.pop_back();
    // Showing a controller that is already the primary puts it in the list twice; acceptable then
    // keeps its first place, so A, B becomes A alone.
    next.emplace_back(controller);
    setViewControllers(self, device::arrayOfObjects(next));
}

void loadView(id self, SEL _cmd)
{
    // The superclass has to make the view first, since placeChildren does nothing without one.
    sendSuper<void()>(UISplitViewControllerClass(), self, _cmd);
    placeChildren(self);
}

// Placing again in each layout pass fits the columns to the container's current size and traits.
void viewWillLayoutSubviews(id self, SEL) { placeChildren(self); }

} // namespace

// No ivars are declared, in keeping with the columns being derived each time.
Class UISplitViewControllerClass()
{
    static Class cls = defineClass({
        .name = "UISplitViewController",
        .superclass = UIViewControllerClass(),
        .methods = {
            { "viewControllers", viewControllers },
            { "setViewControllers:", setViewControllers },
            { "showDetailViewController:sender:", showDetailViewController },
            { "isCollapsed", isCollapsed },
            { "primaryColumnWidth", primaryColumnWidth },
            { "loadView", loadView },
            { "viewWillLayoutSubviews", viewWillLayoutSubviews },
        },
    });
    return cls;
}
