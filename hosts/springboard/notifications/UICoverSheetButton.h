#pragma once
// UICoverSheetButton: a quick-action button of the cover sheet (the flashlight, the camera).
// A UIControl subclass holding its background blur (`_backgroundEffectView`, a
// UIVisualEffectView) and its glyph (`_glyphView`, a UIImageView) strongly; both are made in
// initWithFrame: and drawn as a 50-point disc inset 18 points into the button, whose bounds
// are the larger area a touch may hit.
//
// Its own behaviour: setSelected: (beyond UIControl's) shows the selection itself: the blur at
// full strength behind a white fill and a black glyph while selected, at alpha 0.75 with a
// white glyph otherwise; a new button starts unselected. layoutSubviews places the disc.
#include "platform/runtime/Send.h"

Class UICoverSheetButtonClass();

// Gives a new button its glyph, a symbol name.
void UICoverSheetButtonSetGlyph(id button, const char* symbolName);
