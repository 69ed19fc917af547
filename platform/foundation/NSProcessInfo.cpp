#include "platform/foundation/NSProcessInfo.h"

#include "platform/foundation/SystemVersion.h"
#include "platform/runtime/ClassTable.h"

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
    static Class cls = defineClass({
        .name = "NSProcessInfo",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "operatingSystemVersion", operatingSystemVersion },
        },
        .classMethods = {
            { "processInfo", processInfo },
        },
    });
    return cls;
}
