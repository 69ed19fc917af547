#include "hosts/homecontrol/HUGridCellBackgroundView.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kOffLook { .recipe = 6, .groupName = "homeControls", .groupNameBase = "homeControls" };
constexpr double kTileCornerRadius = 20;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(HUGridCellBackgroundViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    setCornerCurve(layerOf(self), NSStr("continuous"));
    setCornerRadius(layerOf(self), kTileCornerRadius);
    setClipsToBounds(self, true);
    return self;
}

void createOffMaterialViewIfNecessary(id self, SEL)
{
    id material = host::ivar(self, "_ccOffMaterialView");
    if (!material) {
        material = host::makeMaterialView(kOffLook.recipe, kOffLook.weighting, boundsOf(self));
        host::setIvar(self, "_ccOffMaterialView", material);
        insertSubview(self, material, 0L);
    }
    host::applyMaterialLook(material, kOffLook);
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(HUGridCellBackgroundViewClass(), self, cmd);
    send<void()>(self, SEL_("_createOffCCMaterialViewIfNecessary"));
    setFrame(host::ivar(self, "_ccOffMaterialView"), boundsOf(self));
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
