/*
 * Defines a class with a single object ivar, the base settings, created when baseMaterialSettings
 * is first asked for.
 */
#include "platform/materials/MTMaterialSettings.h"

#include "platform/materials/MTBaseMaterialSettings.h"
#include "platform/materials/internal/MadeOnFirstUse.h"
#include "platform/runtime/ClassTable.h"

namespace {

id baseMaterialSettings(id self, SEL)
{
    // Looked up at the first message, when the class is already defined, and reused for all
    // instances, since the ivar belongs to this class.
    static Ivar ivar = class_getInstanceVariable(MTMaterialSettingsClass(), "_baseMaterialSettings");
    return device::ivarMadeOnFirstUse(self, ivar, MTBaseMaterialSettingsClass());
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
