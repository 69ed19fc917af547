#include "hosts/homecontrol/HUGridCellBackgroundView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr host::MaterialLook kOffLook { .recipe = 6, .groupName = "homeControls", .groupNameBase = "homeControls" };
constexpr double kTileCornerRadius = 20;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(HUGridCellBackgroundViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    send<void(id)>(host::layerOf(self), SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(host::layerOf(self), SEL_("setCornerRadius:"), kTileCornerRadius);
    send<void(bool)>(self, SEL_("setClipsToBounds:"), true);
    return self;
}

void createOffMaterialViewIfNecessary(id self, SEL)
{
    id material = host::ivar(self, "_ccOffMaterialView");
    if (!material) {
        material = host::makeMaterialView(kOffLook.recipe, kOffLook.weighting, host::boundsOf(self));
        host::setIvar(self, "_ccOffMaterialView", material);
        send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), material, 0L);
    }
    host::applyMaterialLook(material, kOffLook);
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(HUGridCellBackgroundViewClass(), self, cmd);
    send<void()>(self, SEL_("_createOffCCMaterialViewIfNecessary"));
    host::setFrame(host::ivar(self, "_ccOffMaterialView"), host::boundsOf(self));
}

} // namespace

Class HUGridCellBackgroundViewClass()
{
    static Class cls = defineClass({
        .name = "HUGridCellBackgroundView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_ccOffMaterialView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "_createOffCCMaterialViewIfNecessary", createOffMaterialViewIfNecessary },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
