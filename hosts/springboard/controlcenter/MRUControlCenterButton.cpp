#include "hosts/springboard/controlcenter/MRUControlCenterButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(MRUControlCenterButtonClass(), self, cmd, frame);
    if (self)
        host::addGlowingBackground(self);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(MRUControlCenterButtonClass(), self, cmd);
    host::layoutGlowingBackground(self);
}

} // namespace

Class MRUControlCenterButtonClass()
{
    static Class cls = defineClass({
        .name = "MRUControlCenterButton",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kBackgroundIvar), objectIvar(host::kGlowIvar), objectIvar(host::kGlyphIvar) },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}

id MRUControlCenterButtonMake(CGRect frame, const char* symbolName)
{
    id button = host::makeView(MRUControlCenterButtonClass(), frame);
    host::setGlyph(button, symbolName);
    return button;
}
