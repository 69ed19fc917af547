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

// Rows blurred side by side: each running sum along a row depends on the one before it, so
// several rows in one loop keep that many chains in flight.
constexpr int kRowsInFlight = 4;

// One box pass along `Rows` rows of `count` pixels. Each row read has `box.left` transparent
// pixels before it and `box.right` + 1 after it, so the loop needs no tests at the ends.
template<int Rows>
void boxPass(const uint32_t* const* in, uint32_t* const* out, int count, BoxPass box)
{
    const BoxMean mean(static_cast<uint32_t>(box.left + box.right + 1));
    uint64_t low[Rows] = {}, high[Rows] = {};
    for (int r = 0; r < Rows; ++r) {
        for (int i = -box.left; i <= box.right; ++i) {
            low[r] += lowPair(in[r][i]);
            high[r] += highPair(in[r][i]);
        }
    }
    for (int x = 0; x < count; ++x) {
        for (int r = 0; r < Rows; ++r) {
            out[r][x] = mean(low[r], high[r]);
            const uint32_t entering = in[r][x + box.right + 1], leaving = in[r][x - box.left];
            low[r] += lowPair(entering) - lowPair(leaving);
            high[r] += highPair(entering) - highPair(leaving);
        }
    }
}

// The three passes along `Rows` rows of `image` from row `y`, through two padded scratch rows
// for each: `pad` transparent pixels either side of `image.width` pixels.
template<int Rows>
void blurRows(PixelView image, int y, const BoxPasses& passes, std::vector<uint32_t>& scratch, int pad)
{
    const size_t rowSize = static_cast<size_t>(image.width) + 2 * static_cast<size_t>(pad);
    const uint32_t* source[Rows];
    uint32_t *first[Rows], *second[Rows], *target[Rows];
    for (int r = 0; r < Rows; ++r) {
        first[r] = scratch.data() + 2 * static_cast<size_t>(r) * rowSize + static_cast<size_t>(pad);
        second[r] = first[r] + rowSize;
        target[r] = image.row(y + r);
        std::copy_n(target[r], image.width, first[r]);
        source[r] = first[r];
    }
    boxPass<Rows>(source, second, image.width, passes[0]);
    for (int r = 0; r < Rows; ++r)
        source[r] = second[r];
    boxPass<Rows>(source, first, image.width, passes[1]);
    for (int r = 0; r < Rows; ++r)
        source[r] = first[r];
    boxPass<Rows>(source, target, image.width, passes[2]);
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
    int pad = 0;
    for (const BoxPass& pass : passes)
        pad = std::max({ pad, pass.left, pass.right + 1 });
    std::vector<uint32_t> scratch(static_cast<size_t>(2 * kRowsInFlight) * static_cast<size_t>(image.width + 2 * pad));
    int y = 0;
    for (; y + kRowsInFlight <= image.height; y += kRowsInFlight)
        blurRows<kRowsInFlight>(image, y, passes, scratch, pad);
    for (; y < image.height; ++y)
        blurRows<1>(image, y, passes, scratch, pad);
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
