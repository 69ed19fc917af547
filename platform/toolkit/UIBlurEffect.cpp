/*
 * Defines the visual effect base class and a blur effect that adds one style number to it. The
 * style is written once, when the effect is made, and read back by a plain function.
 */
#include "platform/toolkit/UIBlurEffect.h"

namespace {

Ivar styleIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIBlurEffectClass(), "_style");
    return ivar;
}

// Returns an owned reference, as copy must. Blur effects inherit this method.
id copy(id self, SEL) { return self->retain(); }

id effectWithStyle(id cls, SEL, long style)
{
    id effect = class_createInstance(static_cast<Class>(cls));
    object_ivarStorage<long>(effect, styleIvar()) = style;
    return effect->autorelease();
}

} // namespace

Class UIVisualEffectClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UIVisualEffect");
        class_addMethod(made, sel("copy"), copy);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

Class UIBlurEffectClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIVisualEffectClass(), "UIBlurEffect");
        class_addIvar(made, "_style", sizeof(long), 3, "q");
        class_addMethod(object_getClass(made), sel("effectWithStyle:"), effectWithStyle);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

long UIBlurEffectGetStyle(id effect)
{
    // The class check comes first because only a blur effect has the ivar at this offset. The -1
    // differs from the listed styles, which start at 0.
    return object_isKindOfClass(effect, UIBlurEffectClass()) ? object_ivarStorage<long>(effect, styleIvar()) : -1;
}
