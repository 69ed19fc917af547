/*
 * Makes the actions an alert shows as buttons and stores what each needs: a copied title, a style,
 * a handler and an enabled state. The class message fills the ivars, the accessors read them, and
 * UIAlertActionHandler hands the block to C++ code, since no message here exposes it.
 * UIAlertController reads title, style and state when building a button, and state and handler on
 * a tap.
 */
#include "platform/toolkit/UIAlertAction.h"

#include "platform/foundation/Block.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

namespace {

struct ActionIvars {
    Ivar title = class_getInstanceVariable(UIAlertActionClass(), "_title");
    Ivar style = class_getInstanceVariable(UIAlertActionClass(), "_style");
    Ivar handler = class_getInstanceVariable(UIAlertActionClass(), "_handler");
    Ivar disabled = class_getInstanceVariable(UIAlertActionClass(), "_disabled");
};

const ActionIvars& ivars() { return lookedUpOnce<ActionIvars>(); }

id actionWithTitle(id cls, SEL, id title, long style, id handler)
{
    requireBlockShape(handler, BlockShape::WithObject);
    id action = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    // A copy, so later changes to a mutable string do not alter the title.
    Ref<Object> copiedTitle = adopt(send<id()>(title, SEL_("copy")));
    object_setIvar(action, ivars().title, copiedTitle.get());
    object_ivarStorage<long>(action, ivars().style) = style;
    object_setIvar(action, ivars().handler, handler);
    return objc_autorelease(action);
}

id title(id self, SEL) { return object_getIvar(self, ivars().title); }
long style(id self, SEL) { return object_ivarStorage<long>(self, ivars().style); }
// Stored inverted, so the zeroed storage of a new action reads as enabled.
bool isEnabled(id self, SEL) { return !object_ivarStorage<bool>(self, ivars().disabled); }
void setEnabled(id self, SEL, bool enabled) { object_ivarStorage<bool>(self, ivars().disabled) = !enabled; }

} // namespace

Class UIAlertActionClass()
{
    static Class cls = defineClass({
        .name = "UIAlertAction",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            objectIvar("_title"),
            objectIvar("_handler"),
            scalarIvar<long>("_style"),
            scalarIvar<bool>("_disabled"),
        },
        .methods = {
            { "title", title },
            { "style", style },
            { "isEnabled", isEnabled },
            { "setEnabled:", setEnabled },
        },
        .classMethods = {
            { "actionWithTitle:style:handler:", actionWithTitle },
        },
    });
    return cls;
}

// Null for a null action as well as for one made without a handler.
id UIAlertActionHandler(id action) { return action ? object_getIvar(action, ivars().handler) : nullptr; }
