/*
 * Records each relaunch request and then hands it to the process's one handler. The handler and
 * the flag for the missing-handler line share one mutex, so installing and delivering may happen
 * on different threads. Delivery copies the handler under the lock and calls the copy after the
 * lock is released.
 */
#include "platform/services/RelaunchHandler.h"

#include "platform/foundation/Effects.h"
#include "platform/foundation/SystemLog.h"
#include "platform/services/internal/RelaunchDelivery.h"

#include <mutex>

namespace device {

namespace {

struct Installed {
    std::mutex mutex;
    RelaunchHandler handler;
    // Never set back, so the line appears at most once per process, even if a handler is installed
    // and later removed.
    bool reportedMissing { false };
};

Installed& installed()
{
    static Installed state;
    return state;
}

} // namespace

void setRelaunchHandler(RelaunchHandler handler)
{
    Installed& state = installed();
    std::lock_guard lock(state.mutex);
    state.handler = std::move(handler);
}

void deliverRelaunchRequest(const RelaunchRequest& request)
{
    recordEffect("relaunch",
        { { "reason", plist_new_string(request.reason.c_str()) }, { "options", plist_new_uint(request.options) },
            { "targetURL", request.targetURL.empty() ? nullptr : plist_new_string(request.targetURL.c_str()) } });
    RelaunchHandler handler;
    {
        Installed& state = installed();
        std::lock_guard lock(state.mutex);
        // The copy stays valid through the call even if the installed handler is replaced
        // meanwhile.
        handler = state.handler;
        if (!handler && !state.reportedMissing) {
            state.reportedMissing = true;
            systemLog("FBSSystemService: no relaunch handler in this process; relaunch requests are only recorded");
        }
    }
    // Called outside the lock: the handler may install another one.
    if (handler)
        handler(request);
}

} // namespace device
