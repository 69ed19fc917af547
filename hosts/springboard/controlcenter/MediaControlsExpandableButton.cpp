#include "hosts/springboard/controlcenter/MediaControlsExpandableButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(MediaControlsExpandableButtonClass(), self, cmd, frame);
    if (self)
        host::addGlowingBackground(self);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(MediaControlsExpandableButtonClass(), self, cmd);
    host::layoutGlowingBackground(self);
}

} // namespace

Class MediaControlsExpandableButtonClass()
{
    static Class cls = defineClass({
        .name = "MediaControlsExpandableButton",
        .superclass = UIViewClass(),
        .ivars = { objectIvar(host::kBackgroundIvar), objectIvar(host::kGlowIvar), objectIvar(host::kGlyphIvar) },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}

id MediaControlsExpandableButtonMake(CGRect frame, const char* symbolName)
{
    id button = host::makeView(MediaControlsExpandableButtonClass(), frame);
    host::setGlyph(button, symbolName);
    return button;
}
