#include "sim/render/BlurredMaskCache.h"

#include "sim/render/GaussianBlur.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

uint64_t hashOf(PixelView pixels)
{
    uint64_t hash = 0x9e3779b97f4a7c15ULL ^ (static_cast<uint64_t>(pixels.width) << 32 | static_cast<uint32_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x)
            hash = (hash ^ row[x]) * 0x100000001b3ULL;
    }
    return hash;
}

bool samePixels(PixelView pixels, const std::vector<uint32_t>& kept)
{
    const size_t rowBytes = static_cast<size_t>(pixels.width) * sizeof(uint32_t);
    for (int y = 0; y < pixels.height; ++y) {
        if (std::memcmp(pixels.row(y), kept.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width), rowBytes) != 0)
            return false;
    }
    return true;
}

} // namespace

const CairoImage& BlurredMaskCache::blurred(CairoImage mask, double sigma)
{
    const PixelView pixels = mask.pixels();
    const uint64_t hash = hashOf(pixels);
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->hash == hash && entry->sigma == sigma && entry->width == pixels.width
            && entry->height == pixels.height && samePixels(pixels, entry->unblurred))
            return entry->image;
    }
    auto entry = std::make_unique<Entry>();
    entry->hash = hash;
    entry->sigma = sigma;
    entry->width = pixels.width;
    entry->height = pixels.height;
    entry->unblurred.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.row(y), pixels.width, entry->unblurred.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width));
    gaussianBlurSparse(pixels, sigma);
    mask.markDirty();
    entry->image = std::move(mask);
    m_entries.push_back(std::move(entry));
    return m_entries.back()->image;
}

} // namespace sim
