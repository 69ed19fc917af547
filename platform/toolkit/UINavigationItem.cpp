/*
 * Holds what a navigation bar displays for a controller: an item with a title, a title mode and
 * right buttons, and button items with either a custom view or a title and an action. Both classes
 * mostly store values in instance variables found by name. The single right button is a view onto
 * the array of them, reached through the array's own messages so that there is one stored value. A
 * tap ends in sendAction, which reads target and action at that moment, so changes made after the
 * button was set up count.
 */
#include "platform/toolkit/UINavigationItem.h"

#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

namespace {

// The name must match a row in the class table at the end, here and in barItemIvar, or the lookup
// finds no variable.
Ivar itemIvar(const char* name) { return class_getInstanceVariable(UINavigationItemClass(), name); }
Ivar barItemIvar(const char* name) { return class_getInstanceVariable(UIBarButtonItemClass(), name); }

// `copy` answers an object the caller owns, and the autorelease gives that ownership up once the
// setter has stored it. Copying keeps a mutable string or array that the caller changes later from
// altering the item. Null stays null, which is how a value is cleared.
id copyOf(id object) { return object ? objc_autorelease(send<id()>(object, SEL_("copy"))) : nullptr; }

// UINavigationItem

id initItemWithTitle(id self, SEL, id title)
{
    self = send<id()>(self, SEL_("init"));
    setTitle(self, title);
    return self;
}

id itemTitle(id self, SEL) { return object_getIvar(self, itemIvar("_title")); }
void setItemTitle(id self, SEL, id title) { object_setIvar(self, itemIvar("_title"), copyOf(title)); }

// A new object's variables start zeroed, so an item whose mode was never set answers 0, automatic.
// The setter stores the number as given, without a range check.
long largeTitleDisplayMode(id self, SEL) { return object_ivarStorage<long>(self, itemIvar("_largeTitleDisplayMode")); }
void setLargeTitleDisplayMode(id self, SEL, long mode)
{
    object_ivarStorage<long>(self, itemIvar("_largeTitleDisplayMode")) = mode;
}

id rightBarButtonItems(id self, SEL)
{
    id items = object_getIvar(self, itemIvar("_rightBarButtonItems"));
    // Never set and set to null look the same to the caller: an empty array.
    return items ? items : device::arrayOfObjects({});
}

void setRightBarButtonItems(id self, SEL, id items)
{
    object_setIvar(self, itemIvar("_rightBarButtonItems"), copyOf(items));
}

id rightBarButtonItem(id self, SEL)
{
    // Asking through the message means that the null case is already an empty array here.
    const auto items = device::objectsOfArray(send<id()>(self, SEL_("rightBarButtonItems")));
    return items.empty() ? nullptr : items.front().get();
}

void setRightBarButtonItem(id self, SEL, id item)
{
    // With A and B held, setting C leaves C alone. A null item clears the list; it does not make
    // an array holding null.
    send<void(id)>(
        self, SEL_("setRightBarButtonItems:"), item ? device::arrayOfObjects({ Ref<Object>(item) }) : nullptr);
}

// UIBarButtonItem

id initWithCustomView(id self, SEL, id view)
{
    self = send<id()>(self, SEL_("init"));
    // Title, target and action stay unset, so sendAction does nothing for such an item until both
    // a target and an action are given.
    object_setIvar(self, barItemIvar("_customView"), view);
    return self;
}

id initWithTitle(id self, SEL, id title, long style, id target, SEL action)
{
    self = send<id()>(self, SEL_("init"));
    setTitle(self, title);
    // Written directly because the style has no setter: it is fixed from here on.
    object_ivarStorage<long>(self, barItemIvar("_style")) = style;
    send<void(id)>(self, SEL_("setTarget:"), target);
    send<void(SEL)>(self, SEL_("setAction:"), action);
    return self;
}

id customView(id self, SEL) { return object_getIvar(self, barItemIvar("_customView")); }
id barItemTitle(id self, SEL) { return object_getIvar(self, barItemIvar("_title")); }
void setBarItemTitle(id self, SEL, id title) { object_setIvar(self, barItemIvar("_title"), copyOf(title)); }
long style(id self, SEL) { return object_ivarStorage<long>(self, barItemIvar("_style")); }
// The variable holds a weak reference object, not the target, so reading has to go through it. It
// answers null once the target is gone.
id target(id self, SEL) { return weakReferenceTarget(object_getIvar(self, barItemIvar("_target"))); }
void setTarget(id self, SEL, id target)
{
    // A target often owns the item, as a controller does through its navigation item, and a strong
    // reference would then keep both alive for good. Null is stored as null, with no reference
    // object around it.
    object_setIvar(self, barItemIvar("_target"), target ? makeWeakReference(target).get() : nullptr);
}
SEL action(id self, SEL) { return object_ivarStorage<SEL>(self, barItemIvar("_action")); }
void setAction(id self, SEL, SEL action) { object_ivarStorage<SEL>(self, barItemIvar("_action")) = action; }

void sendAction(id self, SEL)
{
    // Either may be missing: the target may have been released since, or no action was chosen. In
    // both cases the tap is dropped quietly.
    id receiver = send<id()>(self, SEL_("target"));
    SEL chosen = send<SEL()>(self, SEL_("action"));
    if (receiver && chosen)
        send<void(id)>(receiver, chosen, self);
}

} // namespace

// The class is defined on the first call and the same one is answered from then on.
Class UINavigationItemClass()
{
    static Class cls = defineClass({
        .name = "UINavigationItem",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            objectIvar("_title"),
            objectIvar("_rightBarButtonItems"),
            scalarIvar<long>("_largeTitleDisplayMode"),
        },
        .methods = {
            { "initWithTitle:", initItemWithTitle },
            { "title", itemTitle },
            { "setTitle:", setItemTitle },
            { "largeTitleDisplayMode", largeTitleDisplayMode },
            { "setLargeTitleDisplayMode:", setLargeTitleDisplayMode },
            { "rightBarButtonItems", rightBarButtonItems },
            { "setRightBarButtonItems:", setRightBarButtonItems },
            { "rightBarButtonItem", rightBarButtonItem },
            { "setRightBarButtonItem:", setRightBarButtonItem },
        },
    });
    return cls;
}

// `_action` has a row of its own because a selector is neither an object nor a plain number; ":"
// is the runtime's type encoding for it.
Class UIBarButtonItemClass()
{
    static Class cls = defineClass({
        .name = "UIBarButtonItem",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            objectIvar("_customView"),
            objectIvar("_title"),
            objectIvar("_target"),
            scalarIvar<long>("_style"),
            IvarRow { "_action", sizeof(SEL), 3, ":" },
        },
        .methods = {
            { "initWithCustomView:", initWithCustomView },
            { "initWithTitle:style:target:action:", initWithTitle },
            { "customView", customView },
            { "title", barItemTitle },
            { "setTitle:", setBarItemTitle },
            { "style", style },
            { "target", target },
            { "setTarget:", setTarget },
            { "action", action },
            { "setAction:", setAction },
            { "_sendAction", sendAction },
        },
    });
    return cls;
}
