/*
 * Keeps an effect object and a content view that is refitted whenever the view's geometry is set.
 * initWithFrame: makes the content view, and initWithEffect: goes through it, so both ways of
 * creating the view end with one. The setFrame: and setBounds: overrides let the superclass act
 * first and then copy the resulting bounds to the content view.
 */
#include "platform/toolkit/UIVisualEffectView.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIView.h"

namespace {

// Asking for the class here defines it if need be, so the ivars exist before they are looked up.
struct VisualEffectViewIvars {
    Ivar effect = class_getInstanceVariable(UIVisualEffectViewClass(), "_effect");
    Ivar content = class_getInstanceVariable(UIVisualEffectViewClass(), "_contentView");
};

const VisualEffectViewIvars& ivars() { return lookedUpOnce<VisualEffectViewIvars>(); }

void fitContentView(id self)
{
    send<void(CGRect)>(object_getIvar(self, ivars().content), SEL_("setFrame:"), send<CGRect()>(self, SEL_("bounds")));
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIVisualEffectViewClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    Ref<Object> content
        = adopt(send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    // The ivar lets contentView find this view directly, whatever other subviews are added later.
    object_setIvar(self, ivars().content, content);
    send<void(id)>(self, SEL_("addSubview:"), content.get());
    // The content view starts at zero size and did not exist when the superclass took the frame,
    // so it is fitted explicitly.
    fitContentView(self);
    return self;
}

id initWithEffect(id self, SEL, id effect)
{
    // Sent as a message, so a subclass's own initWithFrame: runs too.
    self = send<id(CGRect)>(self, SEL_("initWithFrame:"), CGRectZero);
    send<void(id)>(self, SEL_("setEffect:"), effect);
    return self;
}

id effect(id self, SEL) { return object_getIvar(self, ivars().effect); }
void setEffect(id self, SEL, id effect)
{
    // Stores a copy, so later changes to the caller's object do not reach this view; adopt takes
    // over the reference that copy returns.
    Ref<Object> copied = adopt(send<id()>(effect, SEL_("copy")));
    object_setIvar(self, ivars().effect, copied);
}
id contentView(id self, SEL) { return object_getIvar(self, ivars().content); }

void setFrame(id self, SEL _cmd, CGRect frame)
{
    sendSuper<void(CGRect)>(UIVisualEffectViewClass(), self, _cmd, frame);
    fitContentView(self);
}
// The content view's frame takes the bounds with their origin: bounds of (0, 50, 300, 100) give it
// that same frame, so it still covers the visible area.
void setBounds(id self, SEL _cmd, CGRect bounds)
{
    sendSuper<void(CGRect)>(UIVisualEffectViewClass(), self, _cmd, bounds);
    fitContentView(self);
}

} // namespace

Class UIVisualEffectViewClass()
{
    static Class cls = defineClass({
        .name = "UIVisualEffectView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_effect"), objectIvar("_contentView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "initWithEffect:", initWithEffect },
            { "effect", effect },
            { "setEffect:", setEffect },
            { "contentView", contentView },
            { "setFrame:", setFrame },
            { "setBounds:", setBounds },
        },
    });
    return cls;
}
