#pragma once
// CCUIRoundButton: a round toggle of a Control Center module (Wi-Fi, Bluetooth...). A UIView
// subclass holding its background (`_normalStateBackgroundView`, a plain coloured view rounded
// into a circle but not clipped, answered by normalStateBackgroundView) and a
// glyph. The background carries a glow ring a little larger than itself, which shows past its
// circle unless something clips it.
//
// Its own behaviour: layoutSubviews sizes the background to the bounds with a radius of half
// its height, the ring around it and the glyph in the middle.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

Class CCUIRoundButtonClass();

// A new round button at `frame` showing `symbolName` on the colour (red, green, blue).
id CCUIRoundButtonMake(CGRect frame, const char* symbolName, double red, double green, double blue);
