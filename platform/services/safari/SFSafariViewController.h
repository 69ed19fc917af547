#pragma once
// SFSafariViewController: the in-app web view, a view controller presented like any other
// (presentViewController:animated:completion:). It lives in the SafariServices framework the
// device root carries at "/System/Library/Frameworks/SafariServices.framework", not in the
// platform library: the class exists once a process has loaded that bundle (NSBundle load,
// which dlopens its executable), as a process linked against the framework has it.
//
// Its view shows the page's address and a Done button in the control tint; no page is
// fetched. Each time the view appears, the page is recorded as "webView" with its URL in the
// effects log (Effects.h). Done dismisses the controller.
//
// Messages: initWithURL: id(id) (an http or https NSURL; any other URL gives none and a log
// line, where the device would stop the app); preferredControlTintColor /
// setPreferredControlTintColor: (a UIColor or none for the inherited tint; applies at once to
// a loaded view); viewDidAppear: (records the page); done (Done's action).
#include "platform/runtime/Send.h"

Class SFSafariViewControllerClass();
