/*
 * Finds blurred masks by their pixels and sigma, and cuts by image address and offset, each by a
 * linear search. A hit or a new item is stamped with the current frame number, and finishFrame()
 * drops those without that stamp. Items sit behind unique_ptr, so references handed out, and the
 * addresses cuts compare, survive the lists growing.
 */
#include "sim/render/BlurredMaskCache.h"

#include "sim/render/GaussianBlur.h"
#include "sim/render/MaskCompositor.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

// The caller has already matched width and height. Rows are compared one by one because the kept
// copy is packed without row padding: at width 3, row 1 starts at byte 3.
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
            && samePixels(pixels, entry->unblurred)) {
            entry->frame = m_frame;
            return entry->image;
        }
    }
    auto entry = std::make_unique<Entry>();
    entry->sigma = sigma;
    entry->width = pixels.width;
    entry->height = pixels.height;
    entry->unblurred.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.row(y), pixels.width,
            entry->unblurred.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels.width));
    // Blurs in place, so the copy that serves as the key has to be taken before this.
    gaussianBlurSparse(pixels, sigma);
    mask.markDirty();
    entry->image = std::move(mask);
    entry->frame = m_frame;
    m_entries.push_back(std::move(entry));
    return m_entries.back()->image;
}

const CairoImage& BlurredMaskCache::cut(
    const CairoImage& blurred, const CairoImage& coverage, int coverageX, int coverageY)
{
    for (const std::unique_ptr<Cut>& kept : m_cuts) {
        if (kept->blurred == &blurred && kept->coverage == &coverage && kept->coverageX == coverageX
            && kept->coverageY == coverageY) {
            kept->frame = m_frame;
            return kept->image;
        }
    }
    auto made = std::make_unique<Cut>(Cut {
        &blurred, &coverage, coverageX, coverageY, CairoImage::alphaMask(blurred.width(), blurred.height()), m_frame });
    multiplyMasks(made->image.alphas(), blurred.alphas(), coverage.alphas(), coverageX, coverageY);
    made->image.markDirty();
    m_cuts.push_back(std::move(made));
    return m_cuts.back()->image;
}

void BlurredMaskCache::finishFrame()
{
    // Cuts go first, as they point at blurred images the next line may free.
    std::erase_if(m_cuts, [this](const std::unique_ptr<Cut>& kept) { return kept->frame != m_frame; });
    std::erase_if(m_entries, [this](const std::unique_ptr<Entry>& entry) { return entry->frame != m_frame; });
    // Raised only after both sweeps: an item stamped 7 survives the sweep of frame 7 and, if
    // unused in frame 8, goes in the next.
    ++m_frame;
}

} // namespace sim
