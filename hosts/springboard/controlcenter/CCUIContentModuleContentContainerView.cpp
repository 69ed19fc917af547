/*
 * Defines a rounded tile view that creates its own material lazily. Both layout and arrival in a
 * window send the configure message, which makes the material if there is none and applies the
 * look again in either case; layout then fits the material to the bounds. The ivar serves as the
 * "already made" mark.
 */
#include "hosts/springboard/controlcenter/CCUIContentModuleContentContainerView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/controlcenter/ModuleLook.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kTileCornerRadius = 20;

void setUp(id self)
{
    setCornerCurve(layerOf(self), NSStr("continuous"));
    setCornerRadius(layerOf(self), kTileCornerRadius);
}

void configureModuleMaterialViewIfNecessary(id self, SEL)
{
    id material = host::ivar(self, "_moduleMaterialView");
    if (!material) {
        material = host::makeNamedMaterialView("modules", 1.0, boundsOf(self));
        host::setIvar(self, "_moduleMaterialView", material);
        // Index 0 matters because content can be added before the first configure: a material
        // added on top would cover buttons the tile already holds.
        insertSubview(self, material, 0L);
    }
    host::applyModulesLook(material);
}

void layOut(id self)
{
    // Configuring comes first, so the ivar holds a material by the time the next line sets its
    // frame, even when layout runs before the tile reaches a window.
    send<void()>(self, SEL_("_configureModuleMaterialViewIfNecessary"));
    setFrame(host::ivar(self, "_moduleMaterialView"), boundsOf(self));
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(CCUIContentModuleContentContainerViewClass(), self, cmd);
    // The method also runs when the view leaves its window, and then there is nothing to
    // configure.
    if (windowOf(self))
        send<void()>(self, SEL_("_configureModuleMaterialViewIfNecessary"));
}

} // namespace

Class CCUIContentModuleContentContainerViewClass()
{
    static Class cls = defineClass({
        .name = "CCUIContentModuleContentContainerView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_moduleMaterialView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<CCUIContentModuleContentContainerViewClass, setUp> },
            { "_configureModuleMaterialViewIfNecessary", configureModuleMaterialViewIfNecessary },
            { "layoutSubviews", host::layoutSubviewsThen<CCUIContentModuleContentContainerViewClass, layOut> },
            { "didMoveToWindow", didMoveToWindow },
        },
    });
    return cls;
}
