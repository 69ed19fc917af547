#include "sim/render/BoxBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sim {

namespace {

// Running sums of the four channels of the pixels inside the box.
struct ChannelSums {
    uint32_t alpha { 0 }, red { 0 }, green { 0 }, blue { 0 };

    void add(uint32_t pixel)
    {
        alpha += alphaOf(pixel);
        red += redOf(pixel);
        green += greenOf(pixel);
        blue += blueOf(pixel);
    }
    void remove(uint32_t pixel)
    {
        alpha -= alphaOf(pixel);
        red -= redOf(pixel);
        green -= greenOf(pixel);
        blue -= blueOf(pixel);
    }
};

// The mean of a box of `size` pixels, as a multiply and a shift: sum * multiplier fits in 32
// bits for every sum of up to `size` channel values of 255, for boxes of up to 32 000 pixels.
struct BoxMean {
    explicit BoxMean(uint32_t size)
        : multiplier(((1u << 24) + size / 2) / size)
    {
    }
    uint32_t operator()(uint32_t sum) const { return (sum * multiplier + (1u << 23)) >> 24; }
    uint32_t multiplier;
};

void boxPass(const uint32_t* in, uint32_t* out, int count, BoxPass box)
{
    const BoxMean mean(static_cast<uint32_t>(box.left + box.right + 1));
    ChannelSums sums;
    for (int i = 0, last = std::min(box.right, count - 1); i <= last; ++i)
        sums.add(in[i]);
    for (int x = 0; x < count; ++x) {
        out[x] = packPixel(mean(sums.alpha), mean(sums.red), mean(sums.green), mean(sums.blue));
        if (const int entering = x + box.right + 1; entering < count)
            sums.add(in[entering]);
        if (const int leaving = x - box.left; leaving >= 0)
            sums.remove(in[leaving]);
    }
}

constexpr int kTransposeTile = 16;

} // namespace

void boxBlurRows(PixelView image, const BoxPasses& passes)
{
    if (image.empty())
        return;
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
