/*
 * Cuts a square out of an image and repeats each source pixel as a block of factor by factor
 * pixels.
 */
#include "sim/gallery/MagnifiedCrop.h"

#include <algorithm>

namespace sim {

CairoImage magnifiedCrop(const CairoImage& image, PixelSquare square, int factor)
{
    const PixelView in = image.pixels();
    factor = std::max(1, factor);
    const int left = std::clamp(square.x, 0, std::max(0, in.width - 1));
    const int top = std::clamp(square.y, 0, std::max(0, in.height - 1));
    // Clips at the right edge: x 95 and side 10 in a 100-pixel-wide image leave 5 columns, or 20
    // at factor 4.
    const int width = std::clamp(square.side, 1, in.width - left);
    const int height = std::clamp(square.side, 1, in.height - top);
    CairoImage crop(width * factor, height * factor);
    const PixelView out = crop.pixels();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = in.at(left + x / factor, top + y / factor);
    }
    crop.markDirty();
    return crop;
}

} // namespace sim
