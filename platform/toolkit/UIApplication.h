#pragma once
// UIApplication: the running app. There is one, made on first use, that lives for the rest
// of the process.
//
// Messages: sharedApplication (class; the instance is of the class first asked); keyWindow (the window made key, by
// makeKeyAndVisible or makeKeyWindow, while it lives; otherwise the first window of the process; none without windows);
// windows (an NSArray of the process's windows, in the order they were made);
// canOpenURL: bool(id) (true for a URL whose scheme the device opens: http, https, prefs or
// mailto, in any case); openURL:options:completionHandler: void(id, id, id) (records "openURL"
// with the URL's text and whether it opened in the effects log, Effects.h; the options are
// not read; the completion, a void(bool) block or none, is handed canOpenURL:'s answer on the
// main run loop). Opening shows nothing in this process: the app that owns the scheme would.
// delegate/setDelegate: (the app's delegate, which the application keeps: the object that hears
// application:openURL:options: when the system opens the app at a URL).
#include "platform/runtime/Send.h"

Class UIApplicationClass();
