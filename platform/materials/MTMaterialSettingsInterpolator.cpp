/*
 * Builds the class that stands between a layer and its settings: its one getter makes a settings
 * object when first asked and stores it, and later calls return early with the stored one.
 */
#include "platform/materials/MTMaterialSettingsInterpolator.h"

#include "platform/materials/MTMaterialSettings.h"

namespace {

id finalSettings(id self, SEL)
{
    static Ivar ivar = class_getInstanceVariable(MTMaterialSettingsInterpolatorClass(), "_finalSettings");
    if (id settings = object_getIvar(self, ivar))
        return settings;
    Ref<Object> made = adopt(send<id()>(MTMaterialSettingsClass(), SEL_("new")));
    object_setIvar(self, ivar, made);
    // The caller gets no reference of its own; the object lives through the ivar.
    return made;
}

} // namespace

Class MTMaterialSettingsInterpolatorClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "MTMaterialSettingsInterpolator");
        class_addIvar(made, "_finalSettings", sizeof(id), 3, "@");
        class_addMethod(made, sel("finalSettings"), finalSettings);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
