/*
 * Builds the UIAction class at run time as a kind of UIMenuElement. The class method stores the
 * identifier and handler in ivars and leaves title and image to the menu element's helper;
 * performing the action later runs the stored handler with the action itself.
 */
#include "platform/toolkit/UIAction.h"

#include "platform/foundation/Block.h"
#include "platform/toolkit/UIMenuElement.h"

namespace {

struct ActionIvars {
    Ivar identifier = class_getInstanceVariable(UIActionClass(), "_identifier");
    Ivar handler = class_getInstanceVariable(UIActionClass(), "_handler");
};

// The lookup happens once, and its first use registers the class. It must not be reached from
// inside UIActionClass's own initialiser, which would enter that static's initialisation again.
const ActionIvars& ivars()
{
    static const ActionIvars found;
    return found;
}

id actionWithTitle(id cls, SEL, id title, id image, id identifier, id handler)
{
    requireBlockShape(handler, BlockShape::WithObject);
    id action = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    device::setMenuElementContent(action, title, image);
    // copy returns an owned reference; adopt takes it over and gives it up when the method
    // returns, leaving the ivar's.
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
    callObjectBlock(object_getIvar(self, ivars().handler), self);
}

} // namespace

Class UIActionClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIMenuElementClass(), "UIAction");
        // Ivars have to be added before the class is registered. The 3 is a power of two: pointers
        // are aligned to 8 bytes.
        class_addIvar(made, "_identifier", sizeof(id), 3, "@");
        class_addIvar(made, "_handler", sizeof(id), 3, "@");
        class_addMethod(object_getClass(made), sel("actionWithTitle:image:identifier:handler:"), actionWithTitle);
        class_addMethod(made, sel("identifier"), identifier);
        class_addMethod(made, sel("performWithSender:target:"), performWithSender);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
