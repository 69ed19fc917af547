#pragma once
// The colour steps of a material, on renderer pixels (premultiplied, sRGB values): saturate and
// brightness as the CSS Filter Effects define them, and a flat tint laid over.
//
// Both filters are linear maps without an offset, so applying them to premultiplied colour is
// the same as applying them to the straight colour and premultiplying again; each result is
// clamped to 0..alpha (0..1 of the straight value) before the next step.
#include "sim/render/PixelView.h"

#include <array>

namespace sim {

// saturate(amount): the CSS matrix with the 0.2126 / 0.7152 / 0.0722 weights. 0 gives grey, 1
// leaves the colour, above 1 strengthens it. Alpha is kept.
void saturatePixels(PixelView image, double amount);

// brightness(amount): every colour channel times `amount` (1 leaves it). Alpha is kept.
void brightenPixels(PixelView image, double amount);

// Lays the colour rgba (straight, 0..1, clamped) over every pixel, source over.
void tintPixels(PixelView image, const std::array<double, 4>& rgba);

// saturatePixels, brightenPixels and tintPixels in that order, the same values, in one pass.
void adjustPixels(PixelView image, double saturation, double brightness, const std::array<double, 4>& rgba);

} // namespace sim
