#pragma once
// UIScreen: the device's display. There is one, the main screen, made on first use from the
// device profile "/System/Library/CoreServices/DeviceProfile.plist" of the device root (keys
// ScreenWidth and ScreenHeight in points, ScreenScale, DeviceIdiom "phone", "pad", "tv",
// "carplay" or "mac", StatusBarHeight and HomeIndicatorHeight in points); without a profile it
// is a 390 x 844 point phone screen at scale 3 with a status bar of 47 points and a home
// indicator of 34. It lives for the rest of the process.
//
// Messages: mainScreen (class), bounds CGRect (origin zero), scale double, traitCollection
// (a UITraitCollection with the profile's idiom), safeAreaInsets UIEdgeInsets (the status bar
// at the top, the home indicator at the bottom: what a full-screen window keeps its content
// out of).
#include "platform/runtime/Send.h"

Class UIScreenClass();

namespace device {

// Reads the device profile again into the main screen, for tests that change the device root.
void reloadMainScreenForTesting();

} // namespace device
