#pragma once
// Scaling for blurs computed at reduced resolution: a box average down by a whole factor, and
// a bilinear enlargement back by the same factor. Both keep pixel centres where they were, so
// a blur done small and enlarged is not shifted.
#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelView.h"

namespace sim {

// The largest factor the box average handles.
inline constexpr int kMaxReductionFactor = 16;

// Each pixel of the result is the mean of a factor x factor block of `from` (blocks at the
// right and bottom edges may be smaller); the result is ceil(width / factor) by
// ceil(height / factor). `factor` is clamped to 1..kMaxReductionFactor.
PixelBuffer reducePixels(PixelView from, int factor);

// Fills `to` (the size of the image `from` was reduced from) by bilinear interpolation of
// `from`, the pixel at the centre of each block getting that block's value.
void enlargePixels(PixelView from, int factor, PixelView to);

} // namespace sim
