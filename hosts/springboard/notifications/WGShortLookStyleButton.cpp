#include "hosts/springboard/notifications/WGShortLookStyleButton.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIButton.h"

namespace {

constexpr host::MaterialLook kButtonLook { .recipe = 1, .groupName = "shortLook", .groupNameBase = "shortLook" };

void configureBackgroundViewIfNecessary(id self, SEL)
{
    id background = host::ivar(self, "_backgroundView");
    if (!background) {
        background = host::makeMaterialView(kButtonLook.recipe, kButtonLook.weighting, host::boundsOf(self));
        send<void(bool)>(background, SEL_("setUserInteractionEnabled:"), false);
        host::setIvar(self, "_backgroundView", background);
        send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), background, 0L);
    }
    host::applyMaterialLook(background, kButtonLook);
    send<void(bool)>(background, SEL_("setClipsToBounds:"), false);
    send<void(id)>(host::layerOf(background), SEL_("setFilters:"), NSArrayOf({ NSStr("vibrantColorMatrix") }));
    const CGRect bounds = host::boundsOf(self);
    host::setFrame(background, bounds);
    send<void(double)>(host::layerOf(background), SEL_("setCornerRadius:"), bounds.size.height / 2);
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(WGShortLookStyleButtonClass(), self, cmd);
    send<void()>(self, SEL_("_configureBackgroundViewIfNecessary"));
}

} // namespace

Class WGShortLookStyleButtonClass()
{
    static Class cls = defineClass({
        .name = "WGShortLookStyleButton",
        .superclass = UIButtonClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "_configureBackgroundViewIfNecessary", configureBackgroundViewIfNecessary },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
