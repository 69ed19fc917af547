/*
 * Defines the effect base class, whose copy retains and answers the receiver, and the blur effect,
 * which adds one style number written at creation and read back through UIBlurEffectGetStyle.
 */
#include "platform/toolkit/UIBlurEffect.h"

#include "platform/runtime/ClassTable.h"

namespace {

Ivar styleIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIBlurEffectClass(), "_style");
    return ivar;
}

id copy(id self, SEL) { return self->retain(); }

id effectWithStyle(id cls, SEL, long style)
{
    id effect = class_createInstance(static_cast<Class>(cls));
    // Any long is stored as given, without a check against UIBlurEffectStyle.
    object_ivarStorage<long>(effect, styleIvar()) = style;
    return effect->autorelease();
}

} // namespace

Class UIVisualEffectClass()
{
    static Class cls = defineClass({
        .name = "UIVisualEffect",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "copy", copy },
        },
    });
    return cls;
}

Class UIBlurEffectClass()
{
    static Class cls = defineClass({
        .name = "UIBlurEffect",
        .superclass = UIVisualEffectClass(),
        .ivars = { scalarIvar<long>("_style") },
        .classMethods = {
            { "effectWithStyle:", effectWithStyle },
        },
    });
    return cls;
}

long UIBlurEffectGetStyle(id effect)
{
    // The class is checked first because the ivar exists only in blur effects. Zero could not mean
    // "no blur", being the extra light style.
    return object_isKindOfClass(effect, UIBlurEffectClass()) ? object_ivarStorage<long>(effect, styleIvar()) : -1;
}
