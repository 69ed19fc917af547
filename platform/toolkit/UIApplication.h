#pragma once
// UIApplication: the running app. There is one, made on first use, that lives for the rest
// of the process.
//
// Messages: sharedApplication (class; the instance is of the class first asked); keyWindow (the window made key, by
// makeKeyAndVisible or makeKeyWindow, while it lives; otherwise the first window of the process; none without windows);
// windows (an NSArray of the process's windows, in the order they were made).
#include "platform/runtime/Send.h"

Class UIApplicationClass();
