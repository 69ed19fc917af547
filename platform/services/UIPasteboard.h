#pragma once
// UIPasteboard: the general pasteboard, one per process, made on first use and kept for the
// life of the process.
//
// Messages: class generalPasteboard; string/setString: (NSString, copied; none clears it).
// Each setString: is recorded as "pasteboard" in the effects log (Effects.h), with the text
// written (no text for a clear).
#include "platform/runtime/Send.h"

Class UIPasteboardClass();
