/*
 * Keeps one shared pasteboard object that holds a single string. Writing stores a copy of the text
 * and then records it as an effect; reading returns the stored copy. The class and the handle of
 * its variable are each made on first use and kept.
 */
#include "platform/services/UIPasteboard.h"

#include "platform/foundation/Effects.h"
#include "platform/foundation/NSString.h"

#include <string>

namespace {

Ivar stringIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIPasteboardClass(), "_string");
    return ivar;
}

id generalPasteboard(id cls, SEL)
{
    static id pasteboard = class_createInstance(static_cast<Class>(cls)); // kept for the process
    return pasteboard;
}

id string(id self, SEL) { return object_getIvar(self, stringIvar()); }

void setString(id self, SEL, id text)
{
    // Anything but an NSString is treated like none and clears the pasteboard. Copying keeps later
    // changes to a mutable string from reaching the stored text.
    const Ref<Object> copied = adopt(send<id()>(isNSString(text) ? text : nullptr, SEL_("copy")));
    object_setIvar(self, stringIvar(), copied.get());
    const std::string written = copied ? std::string(NSStringView(copied.get())) : std::string();
    // The test is on the object, not on its length: an empty string is recorded as empty text, and
    // only a clear as null.
    device::recordEffect("pasteboard", { { "string", copied ? plist_new_string(written.c_str()) : nullptr } });
}

} // namespace

Class UIPasteboardClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UIPasteboard");
        class_addIvar(made, "_string", sizeof(id), 3, "@");
        class_addMethod(object_getClass(made), sel("generalPasteboard"), generalPasteboard);
        class_addMethod(made, sel("string"), string);
        class_addMethod(made, sel("setString:"), setString);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
