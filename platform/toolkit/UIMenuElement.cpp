/*
 * Holds the title and image that menu entries have in common and offers messages only to read
 * them. They are filled in through a C++ helper, which a subclass's constructor such as UIMenu's
 * calls once the object is initialised.
 */
#include "platform/toolkit/UIMenuElement.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

namespace {

struct ElementIvars {
    Ivar title = class_getInstanceVariable(UIMenuElementClass(), "_title");
    Ivar image = class_getInstanceVariable(UIMenuElementClass(), "_image");
};

const ElementIvars& ivars() { return lookedUpOnce<ElementIvars>(); }

id title(id self, SEL) { return object_getIvar(self, ivars().title); }
id image(id self, SEL) { return object_getIvar(self, ivars().image); }

} // namespace

Class UIMenuElementClass()
{
    static Class cls = defineClass({
        .name = "UIMenuElement",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_title"), objectIvar("_image") },
        .methods = {
            { "title", title },
            { "image", image },
        },
    });
    return cls;
}

namespace device {

void setMenuElementContent(id element, id title, id image)
{
    // Copying shields the element from later changes to a mutable string; the image below is
    // stored as given.
    Ref<Object> copiedTitle = adopt(send<id()>(title, SEL_("copy")));
    object_setIvar(element, ivars().title, copiedTitle.get());
    object_setIvar(element, ivars().image, image);
}

} // namespace device
