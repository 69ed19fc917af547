#pragma once
// UIDevice: the device the process runs on. There is one, made on first use, for the life of
// the process.
//
// Messages: currentDevice (class), systemVersion NSString (ProductVersion of the device root's
// SystemVersion.plist, e.g. "16.1.2"; empty when it cannot be read, see SystemVersion.h),
// userInterfaceIdiom long (the main screen's, from the device profile; see UIScreen.h).
#include "platform/runtime/Send.h"

Class UIDeviceClass();
