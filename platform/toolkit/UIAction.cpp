/*
 * Builds menu actions and runs their handlers. The factory fills a new object through the menu
 * element's content setter and two ivars of its own, and performWithSender:target: later reads the
 * handler back and calls it with the action. Ivar handles are looked up through UIActionClass(),
 * so the class is registered before any is used.
 */
#include "platform/toolkit/UIAction.h"

#include "platform/foundation/Block.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIMenuElement.h"

namespace {

struct ActionIvars {
    Ivar identifier = class_getInstanceVariable(UIActionClass(), "_identifier");
    Ivar handler = class_getInstanceVariable(UIActionClass(), "_handler");
};

const ActionIvars& ivars() { return lookedUpOnce<ActionIvars>(); }

id actionWithTitle(id cls, SEL, id title, id image, id identifier, id handler)
{
    // Checked before anything is allocated; the handler must take one object.
    requireBlockShape(handler, BlockShape::WithObject);
    id action = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    device::setMenuElementContent(action, title, image);
    // The copy arrives owned, and adopt takes over that reference without adding one.
    Ref<Object> copiedIdentifier = adopt(send<id()>(identifier, SEL_("copy")));
    object_setIvar(action, ivars().identifier, copiedIdentifier.get());
    object_setIvar(action, ivars().handler, handler);
    return objc_autorelease(action);
}

id identifier(id self, SEL) { return object_getIvar(self, ivars().identifier); }

void performWithSender(id self, SEL, id, id)
{
    // The handler may drop the last outside reference to its action (a page rebuilding its menu).
    const Ref<Object> keep(self);
    // The sender and target are ignored.
    callObjectBlock(object_getIvar(self, ivars().handler), self);
}

} // namespace

Class UIActionClass()
{
    static Class cls = defineClass({
        .name = "UIAction",
        .superclass = UIMenuElementClass(),
        .ivars = { objectIvar("_identifier"), objectIvar("_handler") },
        .methods = {
            { "identifier", identifier },
            { "performWithSender:target:", performWithSender },
        },
        .classMethods = {
            { "actionWithTitle:image:identifier:handler:", actionWithTitle },
        },
    });
    return cls;
}
