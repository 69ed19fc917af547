/*
 * Turns the set passed to sendActions:withResult: into relaunch requests, one for each
 * SBSRelaunchAction in it, and delivers them in turn on the calling thread. requestFor reads an
 * action through its messages and copies the values out, so a request holds no runtime objects.
 * The result block, by contrast, is queued on the main run loop after the last delivery.
 */
#include "platform/services/FBSSystemService.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/services/SBSRelaunchAction.h"
#include "platform/services/internal/RelaunchDelivery.h"

#include <string>

namespace {

id sharedService(id cls, SEL)
{
    // Made with the class that receives the first message; later calls get that same object, even
    // when sent to a subclass.
    static id service = class_createInstance(static_cast<Class>(cls)); // kept for the process
    return service;
}

std::string textOf(id string) { return string ? std::string(NSStringView(string)) : std::string(); }

device::RelaunchRequest requestFor(id action)
{
    id target = send<id()>(action, SEL_("targetURL"));
    return { textOf(send<id()>(action, SEL_("reason"))), send<unsigned long()>(action, SEL_("options")),
        target ? textOf(send<id()>(target, SEL_("absoluteString"))) : std::string() };
}

void sendActions(id, SEL, id actions, id result)
{
    // Runs before the set is looked at, so an unsuitable block is met before any request goes out.
    requireBlockShape(result, BlockShape::WithObject);
    if (actions && !isNSSet(actions)) {
        device::systemLog(std::string("FBSSystemService: sendActions: takes a set, not a ")
            + object_getClassName(actions) + "; nothing sent");
        return;
    }
    id all = allObjectsOf(actions);
    const long long count = countOf(all);
    for (long long index = 0; index < count; ++index) {
        id action = objectAtIndex(all, index);
        if (!object_isKindOfClass(action, SBSRelaunchActionClass())) {
            device::systemLog(
                std::string("FBSSystemService: skipping a ") + object_getClassName(action) + ", not a relaunch action");
            continue;
        }
        device::deliverRelaunchRequest(requestFor(action));
    }
    if (!result)
        return;
    // The closure carries its own Ref by value, since the sender may let go of the block before
    // the main run loop calls it.
    Ref<Object> kept(result);
    device::RunLoop::main().perform([kept] { callObjectBlock(kept.get(), nullptr); });
}

} // namespace

Class FBSSystemServiceClass()
{
    static Class cls = defineClass({
        .name = "FBSSystemService",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "sendActions:withResult:", sendActions },
        },
        .classMethods = {
            { "sharedService", sharedService },
        },
    });
    return cls;
}
