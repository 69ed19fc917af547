/*
 * Delays a relaunch request and merges repeated ones. A marker on the page shows that a request is
 * waiting; the delayed block removes it and then sends the action to the system service. The
 * marker is read and set without a lock, so calls belong on the main queue, where the block runs
 * too.
 */
#include "prefs/pages/RelaunchRequest.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"

#include <cstdint>

namespace lumiqa {

namespace {

constexpr const char* kRelaunchReason = "RestartRenderServer";
constexpr unsigned long kRelaunchOptions = 4;
constexpr const char* kRelaunchTarget = "prefs:root=Lumiqa";

// The key of a page's waiting request, held as an associated object while it waits.
constexpr char kPendingKey = 0;

void sendRelaunchRequest()
{
    Class actionClass = objc_getClass("SBSRelaunchAction");
    id service = send<id()>(objc_getClass("FBSSystemService"), SEL_("sharedService"));
    // Both lookups give null where the class is absent, since a message to a null class returns
    // null.
    if (!actionClass || !service) {
        // The static's initialiser runs once per process, which limits the log to one line.
        static const bool logged
            = (NSLog("LumiqaPreferences: no relaunch service; SpringBoard is not relaunched"), true);
        (void)logged;
        return;
    }
    id action = send<id(id, unsigned long, id)>(actionClass, SEL_("actionWithReason:options:targetURL:"),
        NSStr(kRelaunchReason), kRelaunchOptions, NSURLWithString(kRelaunchTarget));
    send<void(id, id)>(service, SEL_("sendActions:withResult:"), NSSetOf({ action }), nullptr);
}

} // namespace

void scheduleRelaunch(id page, double delay)
{
    if (objc_getAssociatedObject(page, &kPendingKey))
        return;
    objc_setAssociatedObject(page, &kPendingKey, NSNumberWithBool(true), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    const Weak<Object> asking(page);
    // The delay is converted to whole nanoseconds: 0.75 s becomes 750,000,000.
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<std::int64_t>(delay * NSEC_PER_SEC)),
        dispatch_get_main_queue(), [asking] {
            // Clearing the marker lets the page ask again later. The request below does not use
            // the page, so it is sent even if the page has gone.
            objc_setAssociatedObject(asking.get(), &kPendingKey, nullptr, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
            sendRelaunchRequest();
        });
}

} // namespace lumiqa
