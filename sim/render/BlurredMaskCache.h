#pragma once
// BlurredMaskCache keeps the shadow masks one frame has blurred, found again by their pixels
// before the blur and the sigma: the same shape at the same sigma and sub-pixel position (the
// icons' shadows, say) is blurred once a frame, and each later shadow of it paints through the
// blurred mask kept. The cache is found by content, so a hit is exactly what blurring again
// would give. It keeps the blurred masks cut by an outline's coverage the same way, found by
// the two images and how they lie to each other.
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
    // `blurred` (an image this cache keeps) times `coverage`, whose top-left pixel lies at
    // (coverageX, coverageY) of the blurred mask's pixels (see multiplyMasks). `coverage` must
    // outlive the cache's frame, as the frame's shape masks do.
    const CairoImage& cut(const CairoImage& blurred, const CairoImage& coverage, int coverageX, int coverageY);

private:
    struct Entry {
        double sigma { 0 };
        int width { 0 };
        int height { 0 };
        std::vector<uint8_t> unblurred;
        CairoImage image;
    };

    struct Cut {
        const CairoImage* blurred { nullptr };
        const CairoImage* coverage { nullptr };
        int coverageX { 0 };
        int coverageY { 0 };
        CairoImage image;
    };

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<Cut>> m_cuts;
};

} // namespace sim
