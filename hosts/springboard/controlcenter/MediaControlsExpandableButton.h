#pragma once
// MediaControlsExpandableButton: the route button of the legacy media tile,
// which expands it. A UIView subclass holding its rounded background (`_backgroundView`,
// not clipped by the host, with a glow that reaches past its rounding) and a glyph.
//
// Messages (beyond UIView's): layoutSubviews (the background fills the bounds, rounded to half
// its height).
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class MediaControlsExpandableButtonClass();

// A new button at `frame` showing `symbolName`.
id MediaControlsExpandableButtonMake(CGRect frame, const char* symbolName);
