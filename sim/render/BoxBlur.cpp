#include "sim/render/BoxBlur.h"

#include "sim/render/PixelBuffer.h"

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

// One box pass down every column at once: a whole row of running sums moves down together, so
// the loop along a row is independent work the compiler vectorises. Rows past either end are
// read as a row of transparent pixels; the sums are exact, so each word may wrap in between.
void columnPass(PixelView in, PixelView out, BoxPass box, std::vector<uint64_t>& low, std::vector<uint64_t>& high,
    const std::vector<uint32_t>& transparent)
{
    const BoxMean mean(static_cast<uint32_t>(box.left + box.right + 1));
    const auto width = static_cast<size_t>(in.width);
    std::fill(low.begin(), low.end(), 0);
    std::fill(high.begin(), high.end(), 0);
    for (int i = 0, last = std::min(box.right, in.height - 1); i <= last; ++i) {
        const uint32_t* row = in.row(i);
        for (size_t x = 0; x < width; ++x) {
            low[x] += lowPair(row[x]);
            high[x] += highPair(row[x]);
        }
    }
    for (int y = 0; y < in.height; ++y) {
        const int entering = y + box.right + 1;
        const int leaving = y - box.left;
        const uint32_t* enter = entering < in.height ? in.row(entering) : transparent.data();
        const uint32_t* leave = leaving >= 0 ? in.row(leaving) : transparent.data();
        uint32_t* target = out.row(y);
        for (size_t x = 0; x < width; ++x) {
            target[x] = mean(low[x], high[x]);
            low[x] += lowPair(enter[x]) - lowPair(leave[x]);
            high[x] += highPair(enter[x]) - highPair(leave[x]);
        }
    }
}

bool passesFit(const BoxPasses& passes)
{
    return std::all_of(passes.begin(), passes.end(), [](const BoxPass& pass) {
        return pass.left >= 0 && pass.right >= 0 && pass.left + pass.right + 1 <= kMaxBoxSize;
    });
}

} // namespace

void boxBlurRows(PixelView image, const BoxPasses& passes)
{
    if (image.empty() || !passesFit(passes))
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

void boxBlurColumns(PixelView image, const BoxPasses& passes)
{
    if (image.empty() || !passesFit(passes))
        return;
    const auto width = static_cast<size_t>(image.width);
    std::vector<uint64_t> low(width), high(width);
    const std::vector<uint32_t> transparent(width);
    // In and out of one scratch image: the first and last pass write it, the middle one the image.
    PixelBuffer scratch(image.width, image.height);
    columnPass(image, scratch.view(), passes[0], low, high, transparent);
    columnPass(scratch.view(), image, passes[1], low, high, transparent);
    columnPass(image, scratch.view(), passes[2], low, high, transparent);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(scratch.view().row(y), image.width, image.row(y));
}

} // namespace sim
