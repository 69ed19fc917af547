/*
 * Registers the base class of menu entries, which stores a title and an image and offers only
 * getters for them. Subclasses fill both in through device::setMenuElementContent while they make
 * an element.
 */
#include "platform/toolkit/UIMenuElement.h"

namespace {

struct ElementIvars {
    Ivar title = class_getInstanceVariable(UIMenuElementClass(), "_title");
    Ivar image = class_getInstanceVariable(UIMenuElementClass(), "_image");
};

const ElementIvars& ivars()
{
    static const ElementIvars found;
    return found;
}

id title(id self, SEL) { return object_getIvar(self, ivars().title); }
id image(id self, SEL) { return object_getIvar(self, ivars().image); }

} // namespace

Class UIMenuElementClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UIMenuElement");
        class_addIvar(made, "_title", sizeof(id), 3, "@");
        class_addIvar(made, "_image", sizeof(id), 3, "@");
        class_addMethod(made, sel("title"), title);
        class_addMethod(made, sel("image"), image);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

namespace device {

void setMenuElementContent(id element, id title, id image)
{
    // The title is copied so that a mutable string changed later does not alter the element; the
    // image is stored as the very object passed in.
    Ref<Object> copiedTitle = adopt(send<id()>(title, SEL_("copy")));
    object_setIvar(element, ivars().title, copiedTitle.get());
    object_setIvar(element, ivars().image, image);
}

} // namespace device
