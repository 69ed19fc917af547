#pragma once
// MRUControlCenterButton: a transport button of the media module (back, play,
// forward). A UIView subclass holding its rounded background (`_backgroundView`,
// not clipped by the host, with a glow that reaches past its rounding) and a glyph.
//
// Messages (beyond UIView's): layoutSubviews (the background fills the bounds, rounded to half
// its height).
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class MRUControlCenterButtonClass();

// A new button at `frame` showing `symbolName`.
id MRUControlCenterButtonMake(CGRect frame, const char* symbolName);
