#include "hosts/springboard/SBDockViewVisualConfiguration.h"

#include "hosts/common/HostViews.h"

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr UIEdgeInsets kDefaultInsets = UIEdgeInsetsMake(0, 10, 10, 10);
constexpr double kDefaultCornerRadius = 31;

Ivar insetsIvar()
{
    static Ivar found = class_getInstanceVariable(SBDockViewVisualConfigurationClass(), "_dockBackgroundViewInsets");
    return found;
}

Ivar cornerRadiusIvar()
{
    static Ivar found = class_getInstanceVariable(SBDockViewVisualConfigurationClass(), "_dockBackgroundCornerRadius");
    return found;
}

id init(id self, SEL cmd)
{
    self = sendSuper<id()>(SBDockViewVisualConfigurationClass(), self, cmd);
    if (!self)
        return nullptr;
    object_ivarStorage<UIEdgeInsets>(self, insetsIvar()) = kDefaultInsets;
    object_ivarStorage<double>(self, cornerRadiusIvar()) = kDefaultCornerRadius;
    return self;
}

UIEdgeInsets dockBackgroundViewInsets(id self, SEL) { return object_ivarStorage<UIEdgeInsets>(self, insetsIvar()); }
void setDockBackgroundViewInsets(id self, SEL, UIEdgeInsets insets)
{
    object_ivarStorage<UIEdgeInsets>(self, insetsIvar()) = insets;
}

double dockBackgroundCornerRadius(id self, SEL) { return object_ivarStorage<double>(self, cornerRadiusIvar()); }
void setDockBackgroundCornerRadius(id self, SEL, double radius)
{
    object_ivarStorage<double>(self, cornerRadiusIvar()) = radius;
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
