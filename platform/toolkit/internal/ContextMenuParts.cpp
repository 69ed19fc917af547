/*
 * Makes the subviews of context menu views and supplies the table of ivars and methods from which
 * a title strip class is built. The strip's initialiser creates the background and label and
 * stores them in ivars; the getters and the layout method read them back from there, so layout
 * counts on initialisation having run. Each ivar is looked up by name on the object's own class,
 * which lets the same functions serve every class that takes the table.
 */
#include "platform/toolkit/internal/ContextMenuParts.h"

#include "platform/foundation/Geometry.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/internal/OwnedIvar.h"

#include <algorithm>

namespace {

constexpr double kTitleInset = 16;
constexpr double kTitlePointSize = 13;

Ivar stripIvar(id self, const char* name) { return class_getInstanceVariable(object_getClass(self), name); }

// The class that got the strip's members: the one right under UIView in self's chain.
Class stripClassOf(id self)
{
    // The super call must start from the class that holds this method, not from the object's
    // class. For an instance of a subclass of the strip, the object's class has the strip as its
    // superclass, so the initialiser would call itself without end.
    Class cls = object_getClass(self);
    while (class_getSuperclass(cls) && class_getSuperclass(cls) != UIViewClass())
        cls = class_getSuperclass(cls);
    return cls;
}

id stripInitWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(stripClassOf(self), self, _cmd, frame);
    if (!self)
        return nullptr;
    Ref<Object> background = device::makeMenuMaterialView();
    // The background goes in before the label, since later subviews draw on top.
    send<void(id)>(self, SEL_("addSubview:"), background.get());
    object_setIvar(self, stripIvar(self, "_bgView"), background.get());
    Ref<Object> label = device::makeMenuView(UILabelClass());
    setFont(label, UIFontSystem(kTitlePointSize));
    setTextColor(label, secondaryLabelColor());
    send<void(id)>(self, SEL_("addSubview:"), label.get());
    object_setIvar(self, stripIvar(self, "_titleLabel"), label.get());
    return self;
}

id bgView(id self, SEL) { return object_getIvar(self, stripIvar(self, "_bgView")); }
id titleLabel(id self, SEL) { return object_getIvar(self, stripIvar(self, "_titleLabel")); }
id groupName(id self, SEL) { return object_getIvar(self, stripIvar(self, "_backgroundMaterialGroupName")); }
void setGroupName(id self, SEL, id name)
{
    // The copy arrives with a reference of its own, which the helper releases once the ivar has
    // taken one.
    device::setIvarOwned(self, stripIvar(self, "_backgroundMaterialGroupName"), send<id()>(name, SEL_("copy")));
}

void stripLayoutSubviews(id self, SEL)
{
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    send<void(CGRect)>(bgView(self, nullptr), SEL_("setFrame:"), bounds);
    // A strip 200 wide gives a label 168 wide; one 20 wide would give -12, so the width stops at
    // zero.
    send<void(CGRect)>(titleLabel(self, nullptr), SEL_("setFrame:"),
        CGRectMake(kTitleInset, 0, std::max(0.0, bounds.size.width - 2 * kTitleInset), bounds.size.height));
}

} // namespace

namespace device {

Ref<Object> makeMenuView(Class cls)
{
    return adopt(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
}

Ref<Object> makeMenuMaterialView()
{
    id effect = send<id(long)>(UIBlurEffectClass(), SEL_("effectWithStyle:"), long { UIBlurEffectStyleSystemMaterial });
    // The initialiser's result is owned and adopted, whereas the effect comes from a class
    // convenience method and is not.
    return adopt(send<id(id)>(send<id()>(UIVisualEffectViewClass(), SEL_("alloc")), SEL_("initWithEffect:"), effect));
}

ClassMembers menuTitleStripMembers()
{
    return {
        .ivars = { objectIvar("_bgView"), objectIvar("_titleLabel"), objectIvar("_backgroundMaterialGroupName") },
        .methods = {
            { "initWithFrame:", stripInitWithFrame },
            { "bgView", bgView },
            { "titleLabel", titleLabel },
            { "backgroundMaterialGroupName", groupName },
            { "setBackgroundMaterialGroupName:", setGroupName },
            { "layoutSubviews", stripLayoutSubviews },
        },
    };
}

} // namespace device
