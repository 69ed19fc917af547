#pragma once
// BlurredMaskCache keeps the shadow masks one frame has blurred, found again by their pixels
// before the blur and the sigma: the same shape at the same sigma and sub-pixel position (the
// icons' shadows, say) is blurred once a frame, and each later shadow of it paints through the
// blurred mask kept. The cache is found by content, so a hit is exactly what blurring again
// would give.
#include "sim/render/CairoImage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sim {

class BlurredMaskCache {
public:
    // `mask` (an alpha mask) blurred with a Gaussian of `sigma` pixels: the image kept for an identical mask
    // and sigma, else `mask` itself, blurred now and kept. Valid as long as the cache is.
    const CairoImage& blurred(CairoImage mask, double sigma);

private:
    struct Entry {
        double sigma { 0 };
        int width { 0 };
        int height { 0 };
        std::vector<uint8_t> unblurred;
        CairoImage image;
    };

    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace sim
