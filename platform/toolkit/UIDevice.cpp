/*
 * Registers the UIDevice class on first use and answers its messages: the version text comes from
 * the device root, and the idiom is passed on from the main screen's traits.
 */
#include "platform/toolkit/UIDevice.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemVersion.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

id currentDevice(id, SEL)
{
    static id device = class_createInstance(UIDeviceClass()); // kept for the process
    return device;
}

id systemVersion(id, SEL) { return NSStr(device::systemVersion().text); }

long userInterfaceIdiom(id, SEL)
{
    // Asked afresh on each call, so the device keeps no idiom of its own that could differ from
    // the screen's.
    id screen = mainScreen();
    return send<long()>(traitCollectionOf(screen), SEL_("userInterfaceIdiom"));
}

} // namespace

Class UIDeviceClass()
{
    static Class cls = defineClass({
        .name = "UIDevice",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "systemVersion", systemVersion },
            { "userInterfaceIdiom", userInterfaceIdiom },
        },
        .classMethods = {
            { "currentDevice", currentDevice },
        },
    });
    return cls;
}
