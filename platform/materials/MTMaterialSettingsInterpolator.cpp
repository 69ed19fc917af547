#include "platform/materials/MTMaterialSettingsInterpolator.h"

#include "platform/materials/MTMaterialSettings.h"
#include "platform/runtime/ClassTable.h"

namespace {

id finalSettings(id self, SEL)
{
    static Ivar ivar = class_getInstanceVariable(MTMaterialSettingsInterpolatorClass(), "_finalSettings");
    if (id settings = object_getIvar(self, ivar))
        return settings;
    Ref<Object> made = adopt(send<id()>(MTMaterialSettingsClass(), SEL_("new")));
    object_setIvar(self, ivar, made);
    return made;
}

} // namespace

Class MTMaterialSettingsInterpolatorClass()
{
    static Class cls = defineClass({
        .name = "MTMaterialSettingsInterpolator",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_finalSettings") },
        .methods = {
            { "finalSettings", finalSettings },
        },
    });
    return cls;
}
