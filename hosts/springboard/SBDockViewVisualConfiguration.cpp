#include "hosts/springboard/SBDockViewVisualConfiguration.h"

#include "hosts/common/HostViews.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr UIEdgeInsets kDefaultInsets = UIEdgeInsetsMake(0, 10, 10, 10);
constexpr double kDefaultCornerRadius = 31;

struct DockViewVisualConfigurationIvars {
    Ivar insets = class_getInstanceVariable(SBDockViewVisualConfigurationClass(), "_dockBackgroundViewInsets");
    Ivar cornerRadius = class_getInstanceVariable(SBDockViewVisualConfigurationClass(), "_dockBackgroundCornerRadius");
};

const DockViewVisualConfigurationIvars& ivars() { return lookedUpOnce<DockViewVisualConfigurationIvars>(); }

id init(id self, SEL cmd)
{
    self = sendSuper<id()>(SBDockViewVisualConfigurationClass(), self, cmd);
    if (!self)
        return nullptr;
    object_ivarStorage<UIEdgeInsets>(self, ivars().insets) = kDefaultInsets;
    object_ivarStorage<double>(self, ivars().cornerRadius) = kDefaultCornerRadius;
    return self;
}

UIEdgeInsets dockBackgroundViewInsets(id self, SEL) { return object_ivarStorage<UIEdgeInsets>(self, ivars().insets); }
void setDockBackgroundViewInsets(id self, SEL, UIEdgeInsets insets)
{
    object_ivarStorage<UIEdgeInsets>(self, ivars().insets) = insets;
}

double dockBackgroundCornerRadius(id self, SEL) { return object_ivarStorage<double>(self, ivars().cornerRadius); }
void setDockBackgroundCornerRadius(id self, SEL, double radius)
{
    object_ivarStorage<double>(self, ivars().cornerRadius) = radius;
}

} // namespace

Class SBDockViewVisualConfigurationClass()
{
    static Class cls = defineClass({
        .name = "SBDockViewVisualConfiguration",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            scalarIvar<UIEdgeInsets>("_dockBackgroundViewInsets"),
            scalarIvar<double>("_dockBackgroundCornerRadius"),
        },
        .methods = {
            { "init", init },
            { "dockBackgroundViewInsets", dockBackgroundViewInsets },
            { "setDockBackgroundViewInsets:", setDockBackgroundViewInsets },
            { "dockBackgroundCornerRadius", dockBackgroundCornerRadius },
            { "setDockBackgroundCornerRadius:", setDockBackgroundCornerRadius },
        },
    });
    return cls;
}
