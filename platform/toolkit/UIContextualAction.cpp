/*
 * Stores what describes one swipe action: style, title, handler, image and background colour. The
 * class method is where style, title and handler are set, and it also picks a first colour;
 * afterwards the setters can change just the image and the colour. The handler has no message of
 * its own and is read through the function at the end.
 */
#include "platform/toolkit/UIContextualAction.h"

#include "platform/foundation/Block.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

namespace {

struct ActionIvars {
    Ivar style = class_getInstanceVariable(UIContextualActionClass(), "_style");
    Ivar title = class_getInstanceVariable(UIContextualActionClass(), "_title");
    Ivar handler = class_getInstanceVariable(UIContextualActionClass(), "_handler");
    Ivar image = class_getInstanceVariable(UIContextualActionClass(), "_image");
    Ivar backgroundColor = class_getInstanceVariable(UIContextualActionClass(), "_backgroundColor");
};

const ActionIvars& ivars() { return lookedUpOnce<ActionIvars>(); }

id contextualActionWithStyle(id cls, SEL, long style, id title, id handler)
{
    // Checked before anything is allocated, so the shape of the block is settled here and not when
    // a tap comes to call it.
    requireBlockShape(handler, BlockShape::WithThreeObjects);
    id action = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    object_ivarStorage<long>(action, ivars().style) = style;
    // A copy keeps the title as it was if the caller passed a mutable string and edits it later.
    // The copy comes back owned, and adopt takes over that ownership.
    Ref<Object> copiedTitle = adopt(send<id()>(title, SEL_("copy")));
    object_setIvar(action, ivars().title, copiedTitle.get());
    object_setIvar(action, ivars().handler, handler);
    // The test is for the destructive style alone, so a value that is neither 0 nor 1 also gets
    // grey.
    const char* colour = style == UIContextualActionStyleDestructive ? "systemRedColor" : "systemGrayColor";
    object_setIvar(action, ivars().backgroundColor, send<id()>(objc_getClass("UIColor"), sel(colour)));
    // Balances the ownership from alloc, so a caller that wants to keep the action must retain it.
    return objc_autorelease(action);
}

long style(id self, SEL) { return object_ivarStorage<long>(self, ivars().style); }
id title(id self, SEL) { return object_getIvar(self, ivars().title); }
id image(id self, SEL) { return object_getIvar(self, ivars().image); }
void setImage(id self, SEL, id image) { object_setIvar(self, ivars().image, image); }
id backgroundColor(id self, SEL) { return object_getIvar(self, ivars().backgroundColor); }
// Null is stored as it is: the default colour picked at creation does not come back.
void setBackgroundColor(id self, SEL, id color) { object_setIvar(self, ivars().backgroundColor, color); }

} // namespace

Class UIContextualActionClass()
{
    static Class cls = defineClass({
        .name = "UIContextualAction",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            scalarIvar<long>("_style"),
            objectIvar("_title"),
            objectIvar("_handler"),
            objectIvar("_image"),
            objectIvar("_backgroundColor"),
        },
        .methods = {
            { "style", style },
            { "title", title },
            { "image", image },
            { "setImage:", setImage },
            { "backgroundColor", backgroundColor },
            { "setBackgroundColor:", setBackgroundColor },
        },
        .classMethods = {
            { "contextualActionWithStyle:title:handler:", contextualActionWithStyle },
        },
    });
    return cls;
}

id UIContextualActionHandler(id action) { return action ? object_getIvar(action, ivars().handler) : nullptr; }
