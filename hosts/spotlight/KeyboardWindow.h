#pragma once
// The keyboard that the search field brings up: a window of its own (UIRemoteKeyboardWindow)
// along the bottom of the screen, in front of the app's windows, with the keyboard's backdrop (a UIKBVisualEffectView
// filling it) and on that the keys, rounded and lettered, in three rows and a space bar.
#include "platform/runtime/Send.h"

// The keyboard's window level: in front of the app, behind alerts (2000).
inline constexpr double kKeyboardWindowLevel = 10;

// A new keyboard window, autoreleased and not yet visible, with `backdrop` as its backdrop;
// whoever shows the keyboard keeps the window.
id makeKeyboardWindow(id backdrop);
