/*
 * Answers processInfo with one shared object, created on the first request, and
 * operatingSystemVersion with a fresh struct filled from device::systemVersion().
 * NSProcessInfoClass registers the class the first time it is called, with both messages in place
 * before any instance exists.
 */
#include "platform/foundation/NSProcessInfo.h"

#include "platform/foundation/SystemVersion.h"

namespace {

id processInfo(id, SEL)
{
    static id info = class_createInstance(NSProcessInfoClass()); // kept for the process
    return info;
}

NSOperatingSystemVersion operatingSystemVersion(id, SEL)
{
    const device::SystemVersion& version = device::systemVersion();
    return NSOperatingSystemVersion { version.major, version.minor, version.patch };
}

} // namespace

Class NSProcessInfoClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "NSProcessInfo");
        class_addMethod(object_getClass(made), sel("processInfo"), processInfo);
        class_addMethod(made, sel("operatingSystemVersion"), operatingSystemVersion);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
