/*
 * Defines an object whose three values live in run-time ivars: the class method fills them once,
 * and the instance methods only read them. Access goes through Ivar handles that are looked up by
 * name and then reused.
 */
#include "platform/services/SBSRelaunchAction.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

namespace {

// The initialisers ask for the class, so this must first be built after SBSRelaunchActionClass()
// has returned; building it while that function's static is being initialised would re-enter it.
struct ActionIvars {
    Ivar reason = class_getInstanceVariable(SBSRelaunchActionClass(), "_reason");
    Ivar options = class_getInstanceVariable(SBSRelaunchActionClass(), "_options");
    Ivar targetURL = class_getInstanceVariable(SBSRelaunchActionClass(), "_targetURL");
};

const ActionIvars& ivars() { return lookedUpOnce<ActionIvars>(); }

id actionWithReason(id cls, SEL, id reason, unsigned long options, id targetURL)
{
    id action = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    // Anything but an NSString is replaced by null, and a send to null yields null, so the action
    // then has no reason. `copy` returns an owned reference, which adopt takes over and drops at
    // the end of the scope.
    const Ref<Object> copiedReason = adopt(send<id()>(isNSString(reason) ? reason : nullptr, SEL_("copy")));
    object_setIvar(action, ivars().reason, copiedReason.get());
    object_ivarStorage<unsigned long>(action, ivars().options) = options;
    object_setIvar(action, ivars().targetURL, isNSURL(targetURL) ? targetURL : nullptr);
    return objc_autorelease(action);
}

id reason(id self, SEL) { return object_getIvar(self, ivars().reason); }
unsigned long options(id self, SEL) { return object_ivarStorage<unsigned long>(self, ivars().options); }
id targetURL(id self, SEL) { return object_getIvar(self, ivars().targetURL); }

} // namespace

Class SBSRelaunchActionClass()
{
    static Class cls = defineClass({
        .name = "SBSRelaunchAction",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_reason"), objectIvar("_targetURL"), scalarIvar<unsigned long>("_options") },
        .methods = {
            { "reason", reason },
            { "options", options },
            { "targetURL", targetURL },
        },
        .classMethods = {
            { "actionWithReason:options:targetURL:", actionWithReason },
        },
    });
    return cls;
}
