/*
 * Makes small trait objects that carry one value, the interface idiom, and compare by it. The
 * current collection is not built here but asked of the main screen.
 */
#include "platform/toolkit/UITraitCollection.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

Ivar idiomIvar()
{
    static Ivar ivar = class_getInstanceVariable(UITraitCollectionClass(), "_userInterfaceIdiom");
    return ivar;
}

long& idiom(id self) { return object_ivarStorage<long>(self, idiomIvar()); }

id withIdiom(id cls, SEL, long userInterfaceIdiom)
{
    // Allocates through the receiving class, so a subclass gets an instance of itself.
    id made = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    idiom(made) = userInterfaceIdiom;
    return objc_autorelease(made);
}

id currentTraitCollection(id, SEL) { return traitCollectionOf(mainScreen()); }

long userInterfaceIdiom(id self, SEL) { return idiom(self); }

bool isEqual(id self, SEL, id other)
{
    // Identity settles the common case first. The null and class checks must precede the message,
    // which other kinds of object need not answer.
    return other == self
        || (other && object_isKindOfClass(other, UITraitCollectionClass())
            && send<long()>(other, SEL_("userInterfaceIdiom")) == idiom(self));
}

// Equal collections must hash alike, so the hash uses the same value that isEqual compares. An
// idiom of -1 becomes the largest unsigned long, which is still a valid hash.
unsigned long hash(id self, SEL) { return static_cast<unsigned long>(idiom(self)); }

} // namespace

Class UITraitCollectionClass()
{
    static Class cls = defineClass({
        .name = "UITraitCollection",
        .superclass = objc_getClass("NSObject"),
        .ivars = { scalarIvar<long>("_userInterfaceIdiom") },
        .methods = {
            { "userInterfaceIdiom", userInterfaceIdiom },
            { "isEqual:", isEqual },
            { "hash", hash },
        },
        .classMethods = {
            { "traitCollectionWithUserInterfaceIdiom:", withIdiom },
            { "currentTraitCollection", currentTraitCollection },
        },
    });
    return cls;
}
