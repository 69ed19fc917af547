#pragma once
// The renderer's Gaussian blur, its hot path: three box passes that approximate a Gaussian
// the way browsers blur, run along whole rows and then down whole columns. Large sigmas are blurred at reduced
// resolution and enlarged again, as compositors do; the reduction is small enough that the blurred profile still
// follows the Gaussian closely.
#include "sim/render/BoxBlur.h"
#include "sim/render/DeviceBox.h"
#include "sim/render/PixelView.h"

namespace sim {

// The three box passes for a Gaussian of standard deviation `sigma` pixels: the box widths
// near sqrt(4 sigma^2 + 1) whose variances, (w^2 - 1) / 12 each, add up closest to sigma^2,
// odd ones centred and even ones in pairs leaning opposite ways. Passes of one pixel (which
// change nothing) when no wider box comes closer.
BoxPasses boxPassesForSigma(double sigma);

// How much a blur of `sigma` pixels is reduced before it is computed: 1 (full resolution)
// below 12 pixels, then about sigma / 6, at most kMaxReductionFactor.
int blurReductionFor(double sigma);

// Blurs `image` in place with a Gaussian of `sigma` pixels. Pixels outside the image count as
// transparent, so callers give the image a margin of 3 sigma where its edge must not darken.
// A sigma that is not a positive number leaves the image as it is; sigmas are capped at
// kMaxBlurSigma.
void gaussianBlur(PixelView image, double sigma);

// The same blur of the pixels of `from` in `source`, a box that may reach past `from`'s edges,
// where `from` is read mirrored (see copyMirrored): the part `wanted` of the result (a box of
// source's own pixels) is written to `to`, of wanted's size. A blur at reduced resolution
// shrinks straight from `from` and enlarges only the part wanted.
void gaussianBlurOf(PixelView from, DeviceBox source, double sigma, DeviceBox wanted, PixelView to);

// The same blur, the same values, of an alpha mask that is mostly transparent (an inward
// shadow's mask is clear but for a band around its outline): only the stretches of each row and
// of each few columns within the blur's reach of a value that is not 0 are computed. Each value
// blurs as the alpha of a colour pixel would.
void gaussianBlurSparse(AlphaView mask, double sigma);

inline constexpr double kMaxBlurSigma = 1000;

} // namespace sim
