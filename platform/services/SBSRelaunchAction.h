#pragma once
// SBSRelaunchAction: one request to restart SpringBoard, sent with FBSSystemService's
// sendActions:withResult:. An action is immutable once made.
//
// Messages: class actionWithReason:options:targetURL: id(id, unsigned long, id) (autoreleased;
// the reason is an NSString, copied; the options are SBSRelaunchActionOptions bits; the target
// is an NSURL or none); reason, options unsigned long, targetURL.
#include "platform/runtime/Send.h"

Class SBSRelaunchActionClass();

// How the restart looks; the target URL, when given, is opened once SpringBoard is back.
enum SBSRelaunchActionOptions : unsigned long {
    SBSRelaunchActionOptionsNone = 0,
    SBSRelaunchActionOptionsRestartRenderServer = 1UL << 0,   // the render server restarts as well
    SBSRelaunchActionOptionsSnapshotTransition = 1UL << 1,    // the old screen stays until the new one shows
    SBSRelaunchActionOptionsFadeToBlackTransition = 1UL << 2, // the screen fades to black first
};
