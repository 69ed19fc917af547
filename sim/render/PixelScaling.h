#pragma once
// Scaling for blurs computed at reduced resolution: a box average down by a whole factor, and
// a bilinear enlargement back by the same factor. Both keep pixel centres where they were, so
// a blur done small and enlarged is not shifted.
#include "sim/render/DeviceBox.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelView.h"

namespace sim {

// The largest factor the box average handles.
inline constexpr int kMaxReductionFactor = 16;

// Each pixel of the result is the mean of a factor x factor block of `from` (blocks at the
// right and bottom edges may be smaller); the result is ceil(width / factor) by
// ceil(height / factor). `factor` is clamped to 1..kMaxReductionFactor.
PixelBuffer reducePixels(PixelView from, int factor);
// The same over the pixels of `region`, which may reach past `from`'s edges: there `from` is
// read mirrored (see copyMirrored), as if the region had been copied out first.
PixelBuffer reducePixels(PixelView from, int factor, DeviceBox region);

// Fills `to` by bilinear interpolation of `from`, the pixel at the centre of each block getting
// that block's value: `to` shows the enlarged image from its pixel (left, top) on, all of it
// (the size of the image `from` was reduced from) or the part of it wanted.
void enlargePixels(PixelView from, int factor, PixelView to, int left = 0, int top = 0);

} // namespace sim
