/*
 * Defines an alert as a view controller whose state lives in a few ivars and whose view is rebuilt
 * from them. Setting the title or message, or adding an action or text field, stores the change
 * and then lays the whole column out again if the view is loaded. Each button carries its action's
 * index as its tag; a tap uses that tag to find the action, dismisses the alert and leaves the
 * handler to the dismissal's completion.
 */
#include "platform/toolkit/UIAlertController.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/UIAlertAction.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UITextField.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <vector>

namespace {

struct AlertIvars {
    Ivar message = class_getInstanceVariable(UIAlertControllerClass(), "_message");
    Ivar style = class_getInstanceVariable(UIAlertControllerClass(), "_preferredStyle");
    Ivar actions = class_getInstanceVariable(UIAlertControllerClass(), "_actions");
    Ivar textFields = class_getInstanceVariable(UIAlertControllerClass(), "_textFields");
    Ivar preferred = class_getInstanceVariable(UIAlertControllerClass(), "_preferredAction");
};

// Found once, on first use, which also registers the class. The class initialiser must therefore
// not call this.
const AlertIvars& ivars()
{
    static const AlertIvars found;
    return found;
}

// The mutable array in `ivar`, made on first need.
id mutableList(id self, Ivar ivar)
{
    id list = object_getIvar(self, ivar);
    if (!list) {
        list = NSMutableArrayNew();
        object_setIvar(self, ivar, list);
    }
    return list;
}

// Callers get a copy, so a list they hold does not grow when the alert gains another action or
// field. Before the first addition there is no stored list, and an empty array is answered
// instead.
id copiedList(id self, Ivar ivar)
{
    id list = object_getIvar(self, ivar);
    return list ? objc_autorelease(send<id()>(list, SEL_("copy"))) : device::arrayOfObjects({});
}

// The result is autoreleased, so it lasts only if a superview or one of the alert's lists takes
// hold of it before the pool drains.
id made(Class cls, CGRect frame)
{
    return objc_autorelease(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

id centredLabel(id text)
{
    id label = made(UILabelClass(), CGRectZero);
    send<void(id)>(label, SEL_("setText:"), text);
    send<void(long)>(label, SEL_("setTextAlignment:"), 1L);
    return label;
}

// Title and enabled state are read from the action now. If the action is enabled or disabled
// later, its button keeps the old look until the next layout, which is why the tap handler asks
// the action again.
id actionButton(id self, id action, long index)
{
    id button = send<id(long)>(UIButtonClass(), SEL_("buttonWithType:"), long { UIButtonTypeSystem });
    send<void(id, unsigned long)>(button, SEL_("setTitle:forState:"), send<id()>(action, SEL_("title")), 0UL);
    send<void(long)>(button, SEL_("setTag:"), index);
    send<void(bool)>(button, SEL_("setEnabled:"), send<bool()>(action, SEL_("isEnabled")));
    send<void(id, SEL, unsigned long)>(button, SEL_("addTarget:action:forControlEvents:"), self,
        SEL_("_actionButtonTapped:"), static_cast<unsigned long>(UIControlEventTouchUpInside));
    return button;
}

// Lays the column out again in the loaded view: title, message, text fields, buttons.
void layOutContents(id self)
{
    // Asking for the loaded view avoids loading it just to lay it out. While there is none,
    // changes simply wait in the ivars, and loadView shows them.
    id view = send<id()>(self, SEL_("viewIfLoaded"));
    if (!view)
        return;
    // Works from a separate list of strong references, since each removal changes the view's own
    // subviews. Text fields survive the removal because the alert's list holds them, so the same
    // field objects return below.
    for (const Ref<Object>& old : device::objectsOfArray(send<id()>(view, SEL_("subviews"))))
        send<void()>(old, SEL_("removeFromSuperview"));

    id title = send<id()>(self, SEL_("title"));
    id message = object_getIvar(self, ivars().message);
    const std::vector<Ref<Object>> fields = device::objectsOfArray(object_getIvar(self, ivars().textFields));
    const std::vector<Ref<Object>> actions = device::objectsOfArray(object_getIvar(self, ivars().actions));
    // With a title, a message, no fields and two actions this is 22 + 22 + 2 * 44 = 132 points.
    // The terms must match the rows added below, or the column is no longer centred or flush with
    // the bottom.
    const double height = (title ? kAlertTextHeight : 0) + (message ? kAlertTextHeight : 0)
        + static_cast<double>(fields.size()) * kAlertFieldHeight
        + static_cast<double>(actions.size()) * kAlertButtonHeight;

    const CGRect bounds = send<CGRect()>(view, SEL_("bounds"));
    const double x = (bounds.size.width - kAlertWidth) / 2;
    const bool sheet = object_ivarStorage<long>(self, ivars().style) == UIAlertControllerStyleActionSheet;
    // In a view of 390 by 844 points, a column 132 high starts at x = (390 - 270) / 2 = 60. An
    // alert starts at y = (844 - 132) / 2 = 356, an action sheet at 844 - 132 = 712.
    double y = sheet ? bounds.size.height - height : (bounds.size.height - height) / 2;
    // Each call places one row and moves y down by its height, so the order of the calls is the
    // order on screen.
    auto row = [&](id subview, double rowHeight) {
        send<void(CGRect)>(subview, SEL_("setFrame:"), CGRectMake(x, y, kAlertWidth, rowHeight));
        send<void(id)>(view, SEL_("addSubview:"), subview);
        y += rowHeight;
    };
    if (title)
        row(centredLabel(title), kAlertTextHeight);
    if (message)
        row(centredLabel(message), kAlertTextHeight);
    for (const Ref<Object>& field : fields)
        row(field.get(), kAlertFieldHeight);
    // Counts in step with the actions array, so that a button's tag is its action's position
    // there.
    long index = 0;
    for (const Ref<Object>& action : actions) {
        row(actionButton(self, action.get(), index), kAlertButtonHeight);
        ++index;
    }
}

id alertController(id cls, SEL, id title, id message, long style)
{
    id alert = objc_autorelease(send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init")));
    // The setters also ask for a layout, which does nothing here as the view is not loaded yet.
    // The style can therefore be stored after them.
    send<void(id)>(alert, SEL_("setTitle:"), title);
    send<void(id)>(alert, SEL_("setMessage:"), message);
    object_ivarStorage<long>(alert, ivars().style) = style;
    return alert;
}

void loadView(id self, SEL _cmd)
{
    // The superclass makes the view first; without it the layout would find no loaded view and
    // return.
    sendSuper<void()>(UIAlertControllerClass(), self, _cmd);
    layOutContents(self);
}

void setTitle(id self, SEL _cmd, id title)
{
    // The title is kept by UIViewController, and layOutContents reads it back through the title
    // message.
    sendSuper<void(id)>(UIAlertControllerClass(), self, _cmd, title);
    layOutContents(self);
}

id message(id self, SEL) { return object_getIvar(self, ivars().message); }
void setMessage(id self, SEL, id message)
{
    Ref<Object> copied = adopt(send<id()>(message, SEL_("copy")));
    object_setIvar(self, ivars().message, copied.get());
    layOutContents(self);
}

long preferredStyle(id self, SEL) { return object_ivarStorage<long>(self, ivars().style); }

void addAction(id self, SEL, id action)
{
    if (!action)
        return;
    // Actions are only appended, so the indices of existing ones stay the same. An action added
    // twice gets two buttons with different tags.
    send<void(id)>(mutableList(self, ivars().actions), SEL_("addObject:"), action);
    layOutContents(self);
}

id actions(id self, SEL) { return copiedList(self, ivars().actions); }

id preferredAction(id self, SEL) { return object_getIvar(self, ivars().preferred); }
// Null passes the check and clears the preference. No layout follows, because layOutContents does
// not read this ivar.
void setPreferredAction(id self, SEL, id action)
{
    id actions = object_getIvar(self, ivars().actions);
    if (action && !send<bool(id)>(actions, SEL_("containsObject:"), action)) {
        device::systemLog("UIAlertController: the preferred action must be one of the alert's actions");
        return;
    }
    object_setIvar(self, ivars().preferred, action);
}

void addTextField(id self, SEL, id configuration)
{
    requireBlockShape(configuration, BlockShape::WithObject);
    if (object_ivarStorage<long>(self, ivars().style) != UIAlertControllerStyleAlert) {
        device::systemLog("UIAlertController: text fields can only be added to an alert");
        return;
    }
    id field = made(UITextFieldClass(), CGRectZero);
    // The field joins the list before the configuration block runs, so the block already finds it
    // in textFields. Layout comes last and gives the field its real frame in place of the zero
    // one.
    send<void(id)>(mutableList(self, ivars().textFields), SEL_("addObject:"), field);
    callObjectBlock(configuration, field);
    layOutContents(self);
}

id textFields(id self, SEL) { return copiedList(self, ivars().textFields); }

// The button of the action at the button's tag: an enabled action dismisses the alert, then
// its handler runs with it.
void actionButtonTapped(id self, SEL, id button)
{
    // The vector holds its own references, so the action stays alive here even if the alert's list
    // changes.
    const std::vector<Ref<Object>> all = device::objectsOfArray(object_getIvar(self, ivars().actions));
    const long index = send<long()>(button, SEL_("tag"));
    // With two actions the valid tags are 0 and 1; a tag of 2 or a negative one is ignored.
    if (index < 0 || static_cast<size_t>(index) >= all.size())
        return;
    const Ref<Object>& action = all[static_cast<size_t>(index)];
    if (!send<bool()>(action, SEL_("isEnabled")))
        return;
    const Ref<Object> handler(UIAlertActionHandler(action));
    // The block captures both references by value, so action and handler outlive this method and,
    // if need be, the alert itself until the completion runs.
    id afterDismissal = makeBlock([action, handler] { callObjectBlock(handler.get(), action.get()); });
    send<void(bool, id)>(self, SEL_("dismissViewControllerAnimated:completion:"), true, afterDismissal);
}

} // namespace

Class UIAlertControllerClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewControllerClass(), "UIAlertController");
        for (const char* name : { "_message", "_actions", "_textFields", "_preferredAction" })
            class_addIvar(made, name, sizeof(id), 3, "@");
        class_addIvar(made, "_preferredStyle", sizeof(long), 3, "q");
        class_addMethod(
            object_getClass(made), sel("alertControllerWithTitle:message:preferredStyle:"), alertController);
        class_addMethod(made, sel("loadView"), loadView);
        class_addMethod(made, sel("setTitle:"), setTitle);
        class_addMethod(made, sel("message"), message);
        class_addMethod(made, sel("setMessage:"), setMessage);
        class_addMethod(made, sel("preferredStyle"), preferredStyle);
        class_addMethod(made, sel("addAction:"), addAction);
        class_addMethod(made, sel("actions"), actions);
        class_addMethod(made, sel("preferredAction"), preferredAction);
        class_addMethod(made, sel("setPreferredAction:"), setPreferredAction);
        class_addMethod(made, sel("addTextFieldWithConfigurationHandler:"), addTextField);
        class_addMethod(made, sel("textFields"), textFields);
        class_addMethod(made, sel("_actionButtonTapped:"), actionButtonTapped);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
