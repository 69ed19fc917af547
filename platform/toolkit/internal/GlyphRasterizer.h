#pragma once
// Draws a symbol glyph into a square bitmap: black ink whose alpha is the glyph's coverage, so
// the image works as a template (its alpha is the mask the tint colour fills).
#include "platform/toolkit/internal/Bitmap.h"
#include "platform/toolkit/internal/SymbolGlyph.h"

namespace toolkit {

// A `side` x `side` bitmap of `glyph`, its unit box scaled to the bitmap; strokes are
// `strokeWidth` pixels wide with round joins and caps. Edges are smoothed over one pixel.
Bitmap drawGlyph(const SymbolGlyph& glyph, long side, double strokeWidth);

} // namespace toolkit
