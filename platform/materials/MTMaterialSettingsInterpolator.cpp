/*
 * Defines a class whose one ivar holds the final settings, the first step from a layer's
 * interpolator to its drawn values.
 */
#include "platform/materials/MTMaterialSettingsInterpolator.h"

#include "platform/materials/MTMaterialSettings.h"
#include "platform/materials/internal/MadeOnFirstUse.h"
#include "platform/runtime/ClassTable.h"

namespace {

id finalSettings(id self, SEL)
{
    // The ivar lookup runs once and serves every instance; the settings object itself is kept
    // separately in each one.
    static Ivar ivar = class_getInstanceVariable(MTMaterialSettingsInterpolatorClass(), "_finalSettings");
    return device::ivarMadeOnFirstUse(self, ivar, MTMaterialSettingsClass());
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
