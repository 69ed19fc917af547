#include "sim/render/BoxBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sim {

namespace {

// Each pixel as two words of two 32-bit lanes (blue and red, green and alpha), so one add
// moves two channels' running sums and one multiply takes the mean of both.
inline uint64_t lowPair(uint32_t pixel) { return (pixel & 0xffu) | (static_cast<uint64_t>(pixel & 0xff0000u) << 16); }
inline uint64_t highPair(uint32_t pixel)
{
    return ((pixel >> 8) & 0xffu) | (static_cast<uint64_t>(pixel & 0xff000000u) << 8);
}

// The mean of a box of `size` pixels as a multiply by 2^16 / size and a shift, on both lanes
// at once: a lane's sum (at most 255 x size) times the multiplier stays below 2^32 for the
// boxes the blur uses (kMaxBoxSize), so the lanes never carry into each other.
struct BoxMean {
    explicit BoxMean(uint32_t size)
        : multiplier(((1u << 16) + size / 2) / size)
    {
    }
    uint32_t operator()(uint64_t low, uint64_t high) const
    {
        constexpr uint64_t kHalf = (1ull << 15) | (1ull << 47);
        const uint64_t l = low * multiplier + kHalf;
        const uint64_t h = high * multiplier + kHalf;
        return static_cast<uint32_t>((l >> 16) & 0xff) | static_cast<uint32_t>((l >> 48) & 0xff) << 16
            | static_cast<uint32_t>((h >> 16) & 0xff) << 8 | static_cast<uint32_t>((h >> 48) & 0xff) << 24;
    }
    uint64_t multiplier;
};

void boxPass(const uint32_t* in, uint32_t* out, int count, BoxPass box)
{
    const BoxMean mean(static_cast<uint32_t>(box.left + box.right + 1));
    uint64_t low = 0, high = 0;
    for (int i = 0, last = std::min(box.right, count - 1); i <= last; ++i) {
        low += lowPair(in[i]);
        high += highPair(in[i]);
    }
    for (int x = 0; x < count; ++x) {
        out[x] = mean(low, high);
        if (const int entering = x + box.right + 1; entering < count) {
            low += lowPair(in[entering]);
            high += highPair(in[entering]);
        }
        if (const int leaving = x - box.left; leaving >= 0) {
            low -= lowPair(in[leaving]);
            high -= highPair(in[leaving]);
        }
    }
}

constexpr int kTransposeTile = 16;

} // namespace

void boxBlurRows(PixelView image, const BoxPasses& passes)
{
    if (image.empty())
        return;
    for (const BoxPass& pass : passes) {
        if (pass.left < 0 || pass.right < 0 || pass.left + pass.right + 1 > kMaxBoxSize)
            return;
    }
    std::vector<uint32_t> first(static_cast<size_t>(image.width));
    std::vector<uint32_t> second(static_cast<size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = image.row(y);
        boxPass(row, first.data(), image.width, passes[0]);
        boxPass(first.data(), second.data(), image.width, passes[1]);
        boxPass(second.data(), row, image.width, passes[2]);
    }
}

void transposePixels(PixelView from, PixelView to)
{
    // In square tiles, so both the rows read and the rows written stay in cache.
    for (int y0 = 0; y0 < from.height; y0 += kTransposeTile) {
        const int y1 = std::min(from.height, y0 + kTransposeTile);
        for (int x0 = 0; x0 < from.width; x0 += kTransposeTile) {
            const int x1 = std::min(from.width, x0 + kTransposeTile);
            for (int y = y0; y < y1; ++y) {
                const uint32_t* source = from.row(y);
                for (int x = x0; x < x1; ++x)
                    to.at(y, x) = source[x];
            }
        }
    }
}

} // namespace sim
