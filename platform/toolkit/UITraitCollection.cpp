/*
 * Wraps one number, the interface idiom, in an object that compares by value. An instance for a
 * chosen idiom comes from the class method that takes it, while currentTraitCollection makes none
 * itself and asks the main screen. The idiom is written right after init, and no setter is
 * offered.
 */
#include "platform/toolkit/UITraitCollection.h"

#include "platform/toolkit/UIScreen.h"

namespace {

Ivar idiomIvar()
{
    static Ivar ivar = class_getInstanceVariable(UITraitCollectionClass(), "_userInterfaceIdiom");
    return ivar;
}

// Returns a reference, so withIdiom can assign through the same accessor the getters read.
long& idiom(id self) { return object_ivarStorage<long>(self, idiomIvar()); }

id withIdiom(id cls, SEL, long userInterfaceIdiom)
{
    id made = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    idiom(made) = userInterfaceIdiom;
    return objc_autorelease(made);
}

id currentTraitCollection(id, SEL)
{
    return send<id()>(send<id()>(UIScreenClass(), SEL_("mainScreen")), SEL_("traitCollection"));
}

long userInterfaceIdiom(id self, SEL) { return idiom(self); }

bool isEqual(id self, SEL, id other)
{
    // The class check comes before the message, since other objects need not answer
    // userInterfaceIdiom.
    return other == self
        || (other && object_isKindOfClass(other, UITraitCollectionClass())
            && send<long()>(other, SEL_("userInterfaceIdiom")) == idiom(self));
}

// Equal collections share an idiom and so a hash. Unspecified, -1, simply becomes the largest
// unsigned long.
unsigned long hash(id self, SEL) { return static_cast<unsigned long>(idiom(self)); }

} // namespace

Class UITraitCollectionClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UITraitCollection");
        class_addIvar(made, "_userInterfaceIdiom", sizeof(long), 3, "q");
        class_addMethod(object_getClass(made), sel("traitCollectionWithUserInterfaceIdiom:"), withIdiom);
        class_addMethod(object_getClass(made), sel("currentTraitCollection"), currentTraitCollection);
        class_addMethod(made, sel("userInterfaceIdiom"), userInterfaceIdiom);
        class_addMethod(made, sel("isEqual:"), isEqual);
        class_addMethod(made, sel("hash"), hash);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
