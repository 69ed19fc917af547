#pragma once
// The pieces of the Gaussian blur: three running-sum box passes along each row of an image,
// and the same down each column, done a row of columns at a time so memory is walked in order.
#include "sim/render/PixelView.h"

#include <array>

namespace sim {

// One box pass: each pixel becomes the mean of the pixels from `left` before it to `right`
// after it (a box of left + right + 1 pixels). Pixels past either end of the row count as
// transparent.
struct BoxPass {
    int left { 0 };
    int right { 0 };
    bool operator==(const BoxPass&) const = default;
};
using BoxPasses = std::array<BoxPass, 3>;

// The widest box a pass may have: its sums must fit the lanes the passes add in.
inline constexpr int kMaxBoxSize = 256;

// Runs the three passes, in order, along every row of `image`, in place. Passes with a negative
// side or wider than kMaxBoxSize leave the image as it is. Alpha masks blur as the alpha of
// colour pixels does, value for value.
void boxBlurRows(PixelView image, const BoxPasses& passes);
void boxBlurRows(AlphaView image, const BoxPasses& passes);

// The same three passes down every column of `image`, in place.
void boxBlurColumns(PixelView image, const BoxPasses& passes);
void boxBlurColumns(AlphaView image, const BoxPasses& passes);

} // namespace sim
