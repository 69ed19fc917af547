#pragma once
// UIWindow: the view at the root of a view tree shown on the screen; a window is its own
// `window`. The process keeps a list of its windows (device::allWindows in LayoutPass.h) that
// does not own them: whoever makes a window keeps it alive.
//
// Messages: initWithFrame:, rootViewController/setRootViewController: (the window holds the
// controller and shows its view, full size, as a subview; the previous controller's view is
// taken out), makeKeyAndVisible (shows the window and makes it the key window), makeKeyWindow,
// isKeyWindow, windowLevel/setWindowLevel: double (where the window stacks among the others:
// higher is in front; 0 normal, 2000 alert).
#include "platform/runtime/Send.h"

Class UIWindowClass();
