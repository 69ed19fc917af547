#pragma once
// FBSSystemService: the channel to SpringBoard's system services. There is one, made on first
// use, for the life of the process.
//
// Messages: class sharedService; sendActions:withResult: void(id, id): the actions are an
// NSSet; each SBSRelaunchAction in it becomes a relaunch request (RelaunchHandler.h), recorded
// as "relaunch" in the effects log; anything else in the set is skipped with a log line. The
// result, a void(id error) block or none, is handed no error on the main run loop once the
// requests are handed over.
#include "platform/runtime/Send.h"

Class FBSSystemServiceClass();
