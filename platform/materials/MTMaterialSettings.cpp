/*
 * Builds a small class whose one getter creates the base settings on first request and then
 * answers that same object, so values written during configuration are still there when they are
 * read for drawing.
 */
#include "platform/materials/MTMaterialSettings.h"

#include "platform/materials/MTBaseMaterialSettings.h"

namespace {

id baseMaterialSettings(id self, SEL)
{
    static Ivar ivar = class_getInstanceVariable(MTMaterialSettingsClass(), "_baseMaterialSettings");
    if (id base = object_getIvar(self, ivar))
        return base;
    Ref<Object> made = adopt(send<id()>(MTBaseMaterialSettingsClass(), SEL_("new")));
    object_setIvar(self, ivar, made);
    // The ivar keeps the object alive once the local reference ends.
    return made;
}

} // namespace

Class MTMaterialSettingsClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "MTMaterialSettings");
        class_addIvar(made, "_baseMaterialSettings", sizeof(id), 3, "@");
        class_addMethod(made, sel("baseMaterialSettings"), baseMaterialSettings);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
