#include "hosts/springboard/notifications/PLPlatterActionButton.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIButton.h"

namespace {

constexpr host::MaterialLook kActionLook {
    .recipe = 1, .groupName = "platterActions", .groupNameBase = "platterActions"
};
constexpr double kCornerRadius = 14;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(PLPlatterActionButtonClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id background = host::makeMaterialView(kActionLook.recipe, kActionLook.weighting, host::boundsOf(self));
    send<void(id)>(host::layerOf(background), SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(bool)>(background, SEL_("setUserInteractionEnabled:"), false);
    host::setIvar(self, "_backgroundView", background);
    send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), background, 0L);
    return self;
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layoutBackgroundView(id self, SEL)
{
    id background = send<id()>(self, SEL_("backgroundView"));
    host::setFrame(background, host::boundsOf(self));
    send<void(double)>(host::layerOf(background), SEL_("setCornerRadius:"), kCornerRadius);
    host::applyMaterialLook(background, kActionLook);
    send<void(bool)>(background, SEL_("setClipsToBounds:"), false);
}

void layoutTitleLabel(id self, SEL)
{
    send<void(id)>(host::layerOf(send<id()>(self, SEL_("titleLabel"))), SEL_("setFilters:"),
        NSArrayOf({ NSStr("vibrantColorMatrix") }));
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(PLPlatterActionButtonClass(), self, cmd);
    send<void()>(self, SEL_("_layoutBackgroundView"));
    send<void()>(self, SEL_("_layoutTitleLabel"));
}

} // namespace

Class PLPlatterActionButtonClass()
{
    static Class cls = defineClass({
        .name = "PLPlatterActionButton",
        .superclass = UIButtonClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "backgroundView", backgroundView },
            { "_layoutBackgroundView", layoutBackgroundView },
            { "_layoutTitleLabel", layoutTitleLabel },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
