#pragma once
// A square of an image, magnified by whole pixels (nearest neighbour), so that a hairline rim
// shows as the exact pixels the renderer drew.
#include "sim/gallery/ImageDifference.h"
#include "sim/render/CairoImage.h"

namespace sim {

// `square` is clipped to the image; `factor` is at least 1.
CairoImage magnifiedCrop(const CairoImage& image, PixelSquare square, int factor);

} // namespace sim
