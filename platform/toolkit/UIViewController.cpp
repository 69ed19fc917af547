/*
 * Implements a controller that loads its view on first request, keeps a tree of child controllers
 * and supplies a title and navigation item. Asking for view runs loadView and then viewDidLoad,
 * while other methods read the ivar directly so as not to trigger loading. setView keeps the
 * view's back pointer to its controller in step. A parent holds its children in an array and a
 * child refers back through a weak box, and adding or removing a child updates both sides.
 */
#include "platform/toolkit/UIViewController.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UINavigationItem.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/ViewObject.h"

namespace {

struct Ivars {
    Ivar view;
    Ivar children; // an NSMutableArray, made on the first child
    Ivar parent;   // a weak box
    Ivar title;
};

const Ivars& ivars()
{
    // Filled by position, so the lookups must stay in the order of the fields in Ivars.
    static const Ivars found {
        class_getInstanceVariable(UIViewControllerClass(), "_view"),
        class_getInstanceVariable(UIViewControllerClass(), "_childViewControllers"),
        class_getInstanceVariable(UIViewControllerClass(), "_parentViewController"),
        class_getInstanceVariable(UIViewControllerClass(), "_title"),
    };
    return found;
}

// Both arguments are ignored; the view comes from loadView.
id initWithNibName(id self, SEL, id, id) { return send<id()>(self, SEL_("init")); }

id viewIfLoaded(id self, SEL) { return object_getIvar(self, ivars().view); }
bool isViewLoaded(id self, SEL) { return object_getIvar(self, ivars().view) != nullptr; }

id view(id self, SEL)
{
    if (id loaded = object_getIvar(self, ivars().view))
        return loaded;
    // Sent as a message so that a subclass can build its own view. It returns nothing, so the ivar
    // is read again afterwards.
    send<void()>(self, SEL_("loadView"));
    id loaded = object_getIvar(self, ivars().view);
    // The view is already stored by now, so a viewDidLoad that asks for view gets it at once and
    // does not start loading again. If loadView stored nothing, viewDidLoad is skipped and the
    // next request tries afresh.
    if (loaded)
        send<void()>(self, SEL_("viewDidLoad"));
    return loaded;
}

void setView(id self, SEL, id view)
{
    // Keeps the old view alive past the ivar change below, which may drop its last reference.
    const Ref<Object> previous(object_getIvar(self, ivars().view));
    if (previous.get() == view)
        return;
    // Clears the link only while it still names this controller. If another controller has since
    // taken the view, its link must stay.
    if (device::isView(previous) && asView(previous)->viewController.get() == self)
        device::setViewControllerOfView(previous, nullptr);
    object_setIvar(self, ivars().view, view);
    device::setViewControllerOfView(view, self);
}

void loadView(id self, SEL)
{
    const CGRect screen = send<CGRect()>(mainScreen(), SEL_("bounds"));
    Ref<Object> view
        = adopt(send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), screen));
    // Calls the function directly, so an override of setView: is not consulted for the default
    // view.
    setView(self, view.get());
}

void nothing(id, SEL) { }
void nothingWithFlag(id, SEL, bool) { }
void nothingWith(id, SEL, id) { }

// Null when there is no parent or when the parent has been destroyed. A strong reference would
// form a cycle with the parent's array of children.
id parentViewController(id self, SEL) { return weakReferenceTarget(object_getIvar(self, ivars().parent)); }

id childViewControllers(id self, SEL)
{
    id children = object_getIvar(self, ivars().children);
    // Hands out a copy, so a caller can add or remove children while going through the result.
    return children ? objc_autorelease(send<id()>(children, SEL_("copy"))) : device::arrayOfObjects({});
}

void addChildViewController(id self, SEL, id child)
{
    // Adding a child again to the same parent changes nothing, which keeps duplicates out of the
    // array and sends no second notice.
    if (!child || child == self || parentViewControllerOf(child) == self)
        return;
    // The old parent's array may hold the last reference, and removal would then destroy the child
    // before it is added here.
    const Ref<Object> keep(child);
    if (parentViewControllerOf(child))
        removeFromParentViewController(child);
    // Sent before the link is made, so the child still has no parent when it hears this.
    // didMoveToParentViewController: is not sent from here; as in UIKit, that is left to the
    // caller once the move is complete.
    willMoveToParentViewController(child, self);
    id children = object_getIvar(self, ivars().children);
    if (!children) {
        children = NSMutableArrayNew();
        object_setIvar(self, ivars().children, children);
    }
    addObject(children, child);
    object_setIvar(child, ivars().parent, makeWeakReference(self).get());
}

void removeFromParentViewController(id self, SEL)
{
    id parent = weakReferenceTarget(object_getIvar(self, ivars().parent));
    if (!parent)
        return;
    // Leaving the parent's array may drop the last reference, and the controller is still used
    // after that.
    const Ref<Object> keep(self);
    // Cleared before the notice below, so parentViewController already answers null when it
    // arrives.
    object_setIvar(self, ivars().parent, nullptr);
    send<void(id)>(object_getIvar(parent, ivars().children), SEL_("removeObject:"), self);
    didMoveToParentViewController(self, nullptr);
}

// The loaded view's traits; before the view loads, the main screen's.
id traitCollection(id self, SEL)
{
    // Reads the ivar, because asking for view would load it just to answer a question about
    // traits.
    if (id loaded = object_getIvar(self, ivars().view))
        return traitCollectionOf(loaded);
    return traitCollectionOf(mainScreen());
}

id title(id self, SEL) { return object_getIvar(self, ivars().title); }

// Navigation: the item a navigation bar shows for the controller, made on first need with the
// controller's title (which it then follows), and the nearest navigation controller above.
Ivar navigationItemIvar() { return class_getInstanceVariable(UIViewControllerClass(), "_navigationItem"); }

void setTitle(id self, SEL, id title)
{
    object_setIvar(self, ivars().title, title);
    // Updates an item that exists but does not make one; an item made later takes the title from
    // navigationItem.
    if (id item = object_getIvar(self, navigationItemIvar()))
        setTitle(item, title);
}

id navigationItem(id self, SEL)
{
    if (id item = object_getIvar(self, navigationItemIvar()))
        return item;
    Ref<Object> item = adopt(
        send<id(id)>(send<id()>(UINavigationItemClass(), SEL_("alloc")), SEL_("initWithTitle:"), titleOf(self)));
    object_setIvar(self, navigationItemIvar(), item);
    return item;
}

Ivar additionalInsetsIvar() { return class_getInstanceVariable(UIViewControllerClass(), "_additionalSafeAreaInsets"); }

UIEdgeInsets additionalSafeAreaInsets(id self, SEL)
{
    return object_ivarStorage<UIEdgeInsets>(self, additionalInsetsIvar());
}
void setAdditionalSafeAreaInsets(id self, SEL, UIEdgeInsets insets)
{
    object_ivarStorage<UIEdgeInsets>(self, additionalInsetsIvar()) = insets;
    // Layout is asked of the view in the ivar, so setting insets early does not force the view to
    // load.
    send<void()>(object_getIvar(self, ivars().view), SEL_("setNeedsLayout"));
}

id navigationController(id self, SEL)
{
    Class navigationClass = objc_getClass("UINavigationController");
    // Starts at the parent, so a navigation controller does not answer itself. If the class is not
    // registered the test fails at each step and the result is null.
    for (id walk = parentViewControllerOf(self); walk; walk = parentViewControllerOf(walk)) {
        if (navigationClass && object_isKindOfClass(walk, navigationClass))
            return walk;
    }
    return nullptr;
}

} // namespace

Class UIViewControllerClass()
{
    static Class cls = [] {
        // Defines UIView first, since the default loadView builds one.
        UIViewClass();
        return defineClass({
            .name = "UIViewController",
            .superclass = objc_getClass("NSObject"),
            .ivars = {
                objectIvar("_view"),
                objectIvar("_childViewControllers"),
                objectIvar("_parentViewController"),
                objectIvar("_title"),
                objectIvar("_navigationItem"),
                scalarIvar<UIEdgeInsets>("_additionalSafeAreaInsets"),
            },
            .methods = {
                { "initWithNibName:bundle:", initWithNibName },
                { "view", view },
                { "viewIfLoaded", viewIfLoaded },
                { "setView:", setView },
                { "isViewLoaded", isViewLoaded },
                { "loadView", loadView },
                { "viewDidLoad", nothing },
                { "viewWillAppear:", nothingWithFlag },
                { "viewDidAppear:", nothingWithFlag },
                { "viewWillDisappear:", nothingWithFlag },
                { "viewDidDisappear:", nothingWithFlag },
                { "viewWillLayoutSubviews", nothing },
                { "viewDidLayoutSubviews", nothing },
                { "addChildViewController:", addChildViewController },
                { "removeFromParentViewController", removeFromParentViewController },
                { "willMoveToParentViewController:", nothingWith },
                { "didMoveToParentViewController:", nothingWith },
                { "childViewControllers", childViewControllers },
                { "parentViewController", parentViewController },
                { "traitCollection", traitCollection },
                { "title", title },
                { "setTitle:", setTitle },
                { "navigationItem", navigationItem },
                { "navigationController", navigationController },
                { "additionalSafeAreaInsets", additionalSafeAreaInsets },
                { "setAdditionalSafeAreaInsets:", setAdditionalSafeAreaInsets },
            },
        });
    }();
    return cls;
}
