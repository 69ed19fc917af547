#pragma once
// The device-information query, found by name as the device's MobileGestalt exports it.
//
// Answers come from the device profile "/System/Library/CoreServices/DeviceProfile.plist" of
// the device root, read afresh at each call:
//   "ProductType"  the profile's ProductType, e.g. "iPhone14,2" or "iPad13,4";
//   "DeviceClass"  the profile's DeviceIdiom as the device names its class: "iPhone" (also
//                  without a DeviceIdiom), "iPad", "AppleTV" or "Mac".
// Any other question, a missing or unreadable profile, or a profile value of the wrong kind,
// gives no answer.
#include "platform/runtime/Send.h"

// The answer to `question` (an NSString) as an NSString, or none. It follows the Copy rule:
// the caller owns the one reference it is given and releases it.
extern "C" id MGCopyAnswer(id question);
