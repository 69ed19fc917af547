#pragma once
// BlurredMaskCache keeps the shadow masks that frames have blurred, found again by their pixels
// before the blur and the sigma: the same shape at the same sigma and sub-pixel position (the
// icons' shadows, say) is blurred once, and each later shadow of it, in that frame or the next,
// paints through the blurred mask kept. The cache is found by content, so a hit is exactly what
// blurring again would give. It keeps the blurred masks cut by an outline's coverage the same
// way, found by the two images and how they lie to each other. finishFrame() lets go of what
// the frame just drawn did not use.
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
    // live as long as the cut is kept: a shape mask of ShapeMasks that the same frames use.
    const CairoImage& cut(const CairoImage& blurred, const CairoImage& coverage, int coverageX, int coverageY);

    // Lets go of the masks and cuts the frame since the last call did not use. A cut kept was
    // used, so its blurred mask was too (and its coverage, when ShapeMasks ends the frame alike).
    void finishFrame();

private:
    struct Entry {
        double sigma { 0 };
        int width { 0 };
        int height { 0 };
        std::vector<uint8_t> unblurred;
        CairoImage image;
        unsigned long frame { 0 }; // the last frame that used it
    };

    struct Cut {
        const CairoImage* blurred { nullptr };
        const CairoImage* coverage { nullptr };
        int coverageX { 0 };
        int coverageY { 0 };
        CairoImage image;
        unsigned long frame { 0 };
    };

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<Cut>> m_cuts;
    unsigned long m_frame { 0 };
};

} // namespace sim
