#include "platform/materials/MTMaterialSettings.h"

#include "platform/materials/MTBaseMaterialSettings.h"
#include "platform/runtime/ClassTable.h"

namespace {

id baseMaterialSettings(id self, SEL)
{
    static Ivar ivar = class_getInstanceVariable(MTMaterialSettingsClass(), "_baseMaterialSettings");
    if (id base = object_getIvar(self, ivar))
        return base;
    Ref<Object> made = adopt(send<id()>(MTBaseMaterialSettingsClass(), SEL_("new")));
    object_setIvar(self, ivar, made);
    return made;
}

} // namespace

Class MTMaterialSettingsClass()
{
    static Class cls = defineClass({
        .name = "MTMaterialSettings",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_baseMaterialSettings") },
        .methods = {
            { "baseMaterialSettings", baseMaterialSettings },
        },
    });
    return cls;
}
