#include "hosts/springboard/controlcenter/CCUIContentModuleContentContainerView.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/ModuleLook.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr double kTileCornerRadius = 20;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(CCUIContentModuleContentContainerViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    send<void(id)>(host::layerOf(self), SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(host::layerOf(self), SEL_("setCornerRadius:"), kTileCornerRadius);
    return self;
}

void configureModuleMaterialViewIfNecessary(id self, SEL)
{
    id material = host::ivar(self, "_moduleMaterialView");
    if (!material) {
        material = host::makeNamedMaterialView("modules", 1.0, host::boundsOf(self));
        host::setIvar(self, "_moduleMaterialView", material);
        send<void(id, long)>(self, SEL_("insertSubview:atIndex:"), material, 0L);
    }
    host::applyModulesLook(material);
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(CCUIContentModuleContentContainerViewClass(), self, cmd);
    send<void()>(self, SEL_("_configureModuleMaterialViewIfNecessary"));
    host::setFrame(host::ivar(self, "_moduleMaterialView"), host::boundsOf(self));
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(CCUIContentModuleContentContainerViewClass(), self, cmd);
    if (send<id()>(self, SEL_("window")))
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
            { "initWithFrame:", initWithFrame },
            { "_configureModuleMaterialViewIfNecessary", configureModuleMaterialViewIfNecessary },
            { "layoutSubviews", layoutSubviews },
            { "didMoveToWindow", didMoveToWindow },
        },
    });
    return cls;
}
