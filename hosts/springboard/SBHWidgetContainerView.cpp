#include "hosts/springboard/SBHWidgetContainerView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/UIView.h"

namespace {

void setOutline(id self)
{
    id layer = host::layerOf(self);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), kWidgetCornerRadius);
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBHWidgetContainerViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id content = host::makeView(UIViewClass(), host::boundsOf(self));
    host::setIvar(self, "_contentView", content);
    host::addSubview(self, content);
    setOutline(self);
    return self;
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBHWidgetContainerViewClass(), self, cmd);
    setOutline(self);
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBHWidgetContainerViewClass(), self, cmd);
    host::setFrame(host::ivar(self, "_contentView"), host::boundsOf(self));
    send<void(bool)>(host::layerOf(self), SEL_("setMasksToBounds:"), true);
}

} // namespace

Class SBHWidgetContainerViewClass()
{
    static Class cls = [] {
        Class made = host::beginClass(UIViewClass(), "SBHWidgetContainerView", { "_contentView" });
        class_addMethod(made, sel("initWithFrame:"), initWithFrame);
        class_addMethod(made, sel("didMoveToWindow"), didMoveToWindow);
        class_addMethod(made, sel("layoutSubviews"), layoutSubviews);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

void SBHWidgetContainerViewSetContentColour(id container, id colour)
{
    send<void(id)>(host::ivar(container, "_contentView"), SEL_("setBackgroundColor:"), colour);
}
