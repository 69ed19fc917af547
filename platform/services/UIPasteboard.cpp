/*
 * Keeps one string in a strong ivar of a single shared object and logs an effect at each write.
 * Reading returns the stored object itself; writing stores a copy, so later changes to a mutable
 * string passed in do not reach the pasteboard.
 */
#include "platform/services/UIPasteboard.h"

#include "platform/foundation/Effects.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"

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
    const Ref<Object> copied = adopt(send<id()>(isNSString(text) ? text : nullptr, SEL_("copy")));
    object_setIvar(self, stringIvar(), copied.get());
    const std::string written = copied ? std::string(NSStringView(copied.get())) : std::string();
    // A clear, or a value that is not an NSString, gives a null node, while an empty string gives
    // a node with empty text, so the two stay distinct.
    device::recordEffect("pasteboard", { { "string", copied ? plist_new_string(written.c_str()) : nullptr } });
}

} // namespace

Class UIPasteboardClass()
{
    static Class cls = defineClass({
        .name = "UIPasteboard",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_string") },
        .methods = {
            { "string", string },
            { "setString:", setString },
        },
        .classMethods = {
            { "generalPasteboard", generalPasteboard },
        },
    });
    return cls;
}
