/*
 * Builds a button whose colour is painted by a subview instead of by the button itself. The
 * initializer creates that view, keeps it in an ivar and puts it at the back; the colour setter
 * and the layout then both work on it.
 */
#include "platform/toolkit/UISwipeActionButton.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/OwnedIvar.h"

namespace {

Ivar backgroundViewIvar()
{
    static Ivar found = class_getInstanceVariable(UISwipeActionButtonClass(), "_backgroundView");
    return found;
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UISwipeActionButtonClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    device::setIvarOwned(self, backgroundViewIvar(),
        send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    id background = object_getIvar(self, backgroundViewIvar());
    // Touches on the colour belong to the button.
    send<void(bool)>(background, SEL_("setUserInteractionEnabled:"), false);
    // Index 0 is the back of the subview order, so the title and image draw over the colour.
    send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), background, 0L);
    return self;
}

id backgroundView(id self, SEL) { return object_getIvar(self, backgroundViewIvar()); }

// Does not call the superclass, so the colour reaches the background view alone.
void setBackgroundColor(id self, SEL, id color)
{
    send<void(id)>(backgroundViewOf(self), SEL_("setBackgroundColor:"), color);
}

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UISwipeActionButtonClass(), self, _cmd);
    // Uses bounds and not frame, because a subview is placed in the button's own coordinates.
    send<void(CGRect)>(backgroundViewOf(self), SEL_("setFrame:"), send<CGRect()>(self, SEL_("bounds")));
}

} // namespace

Class UISwipeActionButtonClass()
{
    static Class cls = defineClass({
        .name = "UISwipeActionButton",
        .superclass = UIButtonClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "backgroundView", backgroundView },
            { "setBackgroundColor:", setBackgroundColor },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
