#pragma once
// The Darwin notify centre in its C form: observers with a plain function callback and a
// suspension behaviour, and posting by name. Names are strings (CFSTR("...")). Callbacks run
// on the main run loop; a post reaches every process on the device, the poster included.
#include "platform/foundation/NSString.h"

using CFStringRef = id;
using CFDictionaryRef = id;
struct DarwinNotifyCenterTag;
using CFNotificationCenterRef = DarwinNotifyCenterTag*;

enum CFNotificationSuspensionBehavior {
    CFNotificationSuspensionBehaviorDrop = 1,
    CFNotificationSuspensionBehaviorCoalesce = 2,
    CFNotificationSuspensionBehaviorHold = 3,
    CFNotificationSuspensionBehaviorDeliverImmediately = 4,
};

using CFNotificationCallback = void (*)(
    CFNotificationCenterRef center, void* observer, CFStringRef name, const void* object, CFDictionaryRef userInfo);

CFNotificationCenterRef CFNotificationCenterGetDarwinNotifyCenter();

// Calls `callback` after each post of `name`. The Darwin centre ignores `object` (no sender
// filter); `observer` is handed back to the callback and identifies the registration.
void CFNotificationCenterAddObserver(CFNotificationCenterRef center, const void* observer,
    CFNotificationCallback callback, CFStringRef name, const void* object,
    CFNotificationSuspensionBehavior suspensionBehavior);

// Removes the observer's registrations for `name` (every name when `name` is none).
void CFNotificationCenterRemoveObserver(
    CFNotificationCenterRef center, const void* observer, CFStringRef name, const void* object);

void CFNotificationCenterPostNotification(CFNotificationCenterRef center, CFStringRef name, const void* object,
    CFDictionaryRef userInfo, bool deliverImmediately);

// A constant string for `literal`, made once per call site and kept for the life of the process.
#define CFSTR(literal)                                                                                                 \
    ([]() -> id {                                                                                                      \
        static id const constant = NSStrRef(literal).leak();                                                           \
        return constant;                                                                                               \
    }())
