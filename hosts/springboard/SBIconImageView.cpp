#include "hosts/springboard/SBIconImageView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"

namespace {

void setOutline(id self)
{
    id layer = host::layerOf(self);
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
    send<void(double)>(layer, SEL_("setCornerRadius:"), host::boundsOf(self).size.width * kIconCornerRadiusRatio);
    send<void(bool)>(self, SEL_("setClipsToBounds:"), true);
}

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBIconImageViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id imageView = host::makeView(UIImageViewClass(), host::boundsOf(self));
    host::setIvar(self, "_imageView", imageView);
    host::addSubview(self, imageView);
    setOutline(self);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBIconImageViewClass(), self, cmd);
    host::setFrame(host::ivar(self, "_imageView"), host::boundsOf(self));
    setOutline(self);
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBIconImageViewClass(), self, cmd);
    if (!send<id()>(self, SEL_("window")))
        return;
    const double scale = send<double()>(send<id()>(UIScreenClass(), SEL_("mainScreen")), SEL_("scale"));
    send<void(double)>(host::layerOf(self), SEL_("setContentsScale:"), scale);
}

} // namespace

Class SBIconImageViewClass()
{
    static Class cls = defineClass({
        .name = "SBIconImageView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_imageView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "layoutSubviews", layoutSubviews },
            { "didMoveToWindow", didMoveToWindow },
        },
    });
    return cls;
}

void SBIconImageViewSetApp(id icon, const char* symbolName, id colour)
{
    send<void(id)>(icon, SEL_("setBackgroundColor:"), colour);
    id image = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName));
    id imageView = host::ivar(icon, "_imageView");
    send<void(id)>(imageView, SEL_("setImage:"), image);
    send<void(id)>(imageView, SEL_("setTintColor:"), host::white(1.0));
}
