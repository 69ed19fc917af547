#include "sim/render/BlurredMaskCache.h"

#include "sim/render/GaussianBlur.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

bool samePixels(AlphaView pixels, const std::vector<uint8_t>& kept)
{
    const auto rowBytes = static_cast<size_t>(pixels.width);
    for (int y = 0; y < pixels.height; ++y) {
        if (std::memcmp(
                pixels.row(y), kept.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width), rowBytes)
            != 0)
            return false;
    }
    return true;
}

} // namespace

const CairoImage& BlurredMaskCache::blurred(CairoImage mask, double sigma)
{
    const AlphaView pixels = mask.alphas();
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->sigma == sigma && entry->width == pixels.width && entry->height == pixels.height
            && samePixels(pixels, entry->unblurred))
            return entry->image;
    }
    auto entry = std::make_unique<Entry>();
    entry->sigma = sigma;
    entry->width = pixels.width;
    entry->height = pixels.height;
    entry->unblurred.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.row(y), pixels.width,
            entry->unblurred.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width));
    gaussianBlurSparse(pixels, sigma);
    mask.markDirty();
    entry->image = std::move(mask);
    m_entries.push_back(std::move(entry));
    return m_entries.back()->image;
}

} // namespace sim
