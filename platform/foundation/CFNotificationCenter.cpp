/*
 * Adapts C-style observers to the shared device::DarwinNotifyCenter. Adding an observer wraps its
 * callback in a closure and records the token the centre returns, and removal looks those tokens
 * up by observer and name. Posting keeps no state here and goes straight to the centre.
 */
#include "platform/foundation/CFNotificationCenter.h"

#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/NSString.h"

#include <map>
#include <string>
#include <vector>

namespace {

struct Registration {
    const void* observer;
    std::string name;
    int token;
};

// The list has no lock, so calls that add or remove observers must not overlap on different
// threads.
std::vector<Registration>& registrations()
{
    static std::vector<Registration> kept;
    return kept;
}

device::DarwinNotifyCenter::Suspension suspensionFor(CFNotificationSuspensionBehavior behavior)
{
    using Suspension = device::DarwinNotifyCenter::Suspension;
    // There is no default case, so a number outside the enumeration, such as 0, also ends up as
    // Coalesce.
    switch (behavior) {
    case CFNotificationSuspensionBehaviorDrop: return Suspension::Drop;
    case CFNotificationSuspensionBehaviorHold: return Suspension::Hold;
    case CFNotificationSuspensionBehaviorDeliverImmediately: return Suspension::DeliverImmediately;
    case CFNotificationSuspensionBehaviorCoalesce: break;
    }
    return Suspension::Coalesce;
}

} // namespace

CFNotificationCenterRef CFNotificationCenterGetDarwinNotifyCenter()
{
    // The reference is the shared centre's address under another type. It is compared with null
    // and handed back to callbacks here, but never dereferenced through the tag type.
    static DarwinNotifyCenterTag* const center
        = reinterpret_cast<DarwinNotifyCenterTag*>(&device::DarwinNotifyCenter::shared());
    return center;
}

void CFNotificationCenterAddObserver(CFNotificationCenterRef center, const void* observer,
    CFNotificationCallback callback, CFStringRef name, const void*, CFNotificationSuspensionBehavior suspensionBehavior)
{
    if (!center || !callback || !isNSString(name))
        return;
    std::string nameText(NSStringView(name));
    // Captures by value because the closure outlives this call. The observer pointer is not
    // retained, so whoever registers it must remove it before what it points to goes away.
    auto deliver = [center, observer, callback](const std::string& posted) {
        // Drains after each callback, taking the autoreleased name string with it; a callback that
        // wants to keep the name must retain it.
        AutoreleasePool pool;
        callback(center, const_cast<void*>(observer), NSStr(posted), nullptr, nullptr);
    };
    const int token
        = device::DarwinNotifyCenter::shared().addObserver(nameText, deliver, suspensionFor(suspensionBehavior));
    // A token of zero or below is not recorded, so there is nothing to remove later.
    if (token > 0)
        registrations().push_back(Registration { observer, std::move(nameText), token });
}

void CFNotificationCenterRemoveObserver(
    CFNotificationCenterRef center, const void* observer, CFStringRef name, const void*)
{
    if (!center)
        return;
    auto& kept = registrations();
    std::erase_if(kept, [&](const Registration& registration) {
        // With one observer registered for "a" and "b", the name "a" removes one entry and a null
        // name removes both. Duplicate registrations of the same name go together.
        const bool matches = registration.observer == observer && (!name || registration.name == NSStringView(name));
        if (matches)
            device::DarwinNotifyCenter::shared().removeObserver(registration.token);
        return matches;
    });
}

void CFNotificationCenterPostNotification(
    CFNotificationCenterRef center, CFStringRef name, const void*, CFDictionaryRef, bool)
{
    if (center && isNSString(name))
        device::DarwinNotifyCenter::shared().post(std::string(NSStringView(name)));
}
