/*
 * Builds a menu in one go, after which it is only read. The short class constructor forwards to
 * the full one by message; that one has the element helper fill in the title and image, then
 * stores the identifier, options and children itself. With no setters, the getters can hand out
 * the stored objects directly.
 */
#include "platform/toolkit/UIMenu.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIMenuElement.h"
#include "platform/toolkit/internal/ObjectArrays.h"

namespace {

struct MenuIvars {
    Ivar identifier = class_getInstanceVariable(UIMenuClass(), "_identifier");
    Ivar options = class_getInstanceVariable(UIMenuClass(), "_options");
    Ivar children = class_getInstanceVariable(UIMenuClass(), "_children");
};

const MenuIvars& ivars() { return lookedUpOnce<MenuIvars>(); }

id menuWithAll(id cls, SEL, id title, id image, id identifier, unsigned long options, id children)
{
    id menu = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    device::setMenuElementContent(menu, title, image);
    // copy returns an owned reference. The Ref takes it over and drops it at the end of the
    // function, leaving the menu with the reference its ivar holds.
    Ref<Object> copiedIdentifier = adopt(send<id()>(identifier, SEL_("copy")));
    object_setIvar(menu, ivars().identifier, copiedIdentifier.get());
    object_ivarStorage<unsigned long>(menu, ivars().options) = options;
    // A missing list becomes an empty array, so children answers an array in either case. The copy
    // is of the array only: the elements are shared, but later changes to a caller's mutable array
    // do not reach the menu.
    Ref<Object> copiedChildren
        = children ? adopt(send<id()>(children, SEL_("copy"))) : Ref<Object>(device::arrayOfObjects({}));
    object_setIvar(menu, ivars().children, copiedChildren.get());
    return objc_autorelease(menu);
}

id menuWithTitle(id cls, SEL, id title, id children)
{
    // Sent to cls, so a subclass makes menus of its own class and may override the full
    // constructor.
    return send<id(id, id, id, unsigned long, id)>(
        cls, SEL_("menuWithTitle:image:identifier:options:children:"), title, nullptr, nullptr, 0UL, children);
}

id identifier(id self, SEL) { return object_getIvar(self, ivars().identifier); }
unsigned long options(id self, SEL) { return object_ivarStorage<unsigned long>(self, ivars().options); }
id children(id self, SEL) { return object_getIvar(self, ivars().children); }

} // namespace

Class UIMenuClass()
{
    static Class cls = defineClass({
        .name = "UIMenu",
        .superclass = UIMenuElementClass(),
        .ivars = { objectIvar("_identifier"), objectIvar("_children"), scalarIvar<unsigned long>("_options") },
        .methods = {
            { "identifier", identifier },
            { "options", options },
            { "children", children },
        },
        .classMethods = {
            { "menuWithTitle:children:", menuWithTitle },
            { "menuWithTitle:image:identifier:options:children:", menuWithAll },
        },
    });
    return cls;
}
