/*
 * Prepares a rounded, clipped tile and gives it an off-state material at its first layout rather
 * than at init. Each layout pass sends the creating method, which makes the material if the ivar
 * is empty and applies the look either way, and then fits the material to the bounds.
 */
#include "hosts/homecontrol/HUGridCellBackgroundView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kOffLook { .recipe = 6, .groupName = "homeControls", .groupNameBase = "homeControls" };
constexpr double kTileCornerRadius = 20;

void setUp(id self)
{
    setCornerCurve(layerOf(self), NSStr("continuous"));
    setCornerRadius(layerOf(self), kTileCornerRadius);
    // The material's own layer is not rounded here, so its corners come from clipping to the
    // tile's rounded layer.
    setClipsToBounds(self, true);
}

void createOffMaterialViewIfNecessary(id self, SEL)
{
    id material = host::ivar(self, "_ccOffMaterialView");
    if (!material) {
        material = host::makeMaterialView(kOffLook.recipe, kOffLook.weighting, boundsOf(self));
        host::setIvar(self, "_ccOffMaterialView", material);
        // The material arrives after init, so index 0 is needed to slide it under subviews the
        // tile may already have.
        insertSubview(self, material, 0L);
    }
    host::applyMaterialLook(material, kOffLook);
}

void layOut(id self)
{
    // This has to come before the frame is set: on the first pass the ivar is still empty.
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
            { "initWithFrame:", host::initWithFrameThen<HUGridCellBackgroundViewClass, setUp> },
            { "_createOffCCMaterialViewIfNecessary", createOffMaterialViewIfNecessary },
            { "layoutSubviews", host::layoutSubviewsThen<HUGridCellBackgroundViewClass, layOut> },
        },
    });
    return cls;
}
