#include "sim/render/BoxBlur.h"

#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelLoops.h"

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
    // The same for one sum alone.
    uint8_t operator()(uint32_t sum) const
    {
        return static_cast<uint8_t>((sum * static_cast<uint32_t>(multiplier) + (1u << 15)) >> 16);
    }
    uint64_t multiplier;
};

// How a pass sums its pixels. Colour pixels are summed as two words of two 32-bit lanes each;
// alpha values one to a 32-bit sum. A row pass keeps one sum per row; a column pass a row of
// sums, lane by lane in separate arrays so the loop along the row vectorises.
struct ColourLanes {
    using Pixel = uint32_t;
    struct Sum {
        uint64_t low { 0 };
        uint64_t high { 0 };
    };
    static void add(Sum& sum, Pixel pixel)
    {
        sum.low += lowPair(pixel);
        sum.high += highPair(pixel);
    }
    static void move(Sum& sum, Pixel entering, Pixel leaving)
    {
        sum.low += lowPair(entering) - lowPair(leaving);
        sum.high += highPair(entering) - highPair(leaving);
    }
    static Pixel mean(const Sum& sum, const BoxMean& box) { return box(sum.low, sum.high); }

    struct Sums {
        std::vector<uint64_t> low, high;
        explicit Sums(size_t count)
            : low(count)
            , high(count)
        {
        }
        void clear()
        {
            std::fill(low.begin(), low.end(), 0);
            std::fill(high.begin(), high.end(), 0);
        }
        void add(size_t x, Pixel pixel)
        {
            low[x] += lowPair(pixel);
            high[x] += highPair(pixel);
        }
        void move(size_t x, Pixel entering, Pixel leaving)
        {
            low[x] += lowPair(entering) - lowPair(leaving);
            high[x] += highPair(entering) - highPair(leaving);
        }
        Pixel mean(size_t x, const BoxMean& box) const { return box(low[x], high[x]); }
    };
};

struct AlphaLanes {
    using Pixel = uint8_t;
    using Sum = uint32_t;
    static void add(Sum& sum, Pixel alpha) { sum += alpha; }
    static void move(Sum& sum, Pixel entering, Pixel leaving) { sum += static_cast<Sum>(entering) - leaving; }
    static Pixel mean(Sum sum, const BoxMean& box) { return box(sum); }

    struct Sums {
        std::vector<uint32_t> sum;
        explicit Sums(size_t count)
            : sum(count)
        {
        }
        void clear() { std::fill(sum.begin(), sum.end(), 0); }
        void add(size_t x, Pixel alpha) { sum[x] += alpha; }
        void move(size_t x, Pixel entering, Pixel leaving) { sum[x] += static_cast<uint32_t>(entering) - leaving; }
        Pixel mean(size_t x, const BoxMean& box) const { return box(sum[x]); }
    };
};

// Rows blurred side by side: each running sum along a row depends on the one before it, so
// several rows in one loop keep that many chains in flight.
constexpr int kRowsInFlight = 4;

// One box pass along `Rows` rows of `count` pixels. Each row read has `box.left` transparent
// pixels before it and `box.right` + 1 after it, so the loop needs no tests at the ends.
template<class Lanes, int Rows>
LUMIQA_INLINE void boxPass(
    const typename Lanes::Pixel* const* in, typename Lanes::Pixel* const* out, int count, BoxPass box)
{
    const BoxMean mean(static_cast<uint32_t>(box.left + box.right + 1));
    typename Lanes::Sum sums[Rows] {};
    for (int r = 0; r < Rows; ++r) {
        for (int i = -box.left; i <= box.right; ++i)
            Lanes::add(sums[r], in[r][i]);
    }
    for (int x = 0; x < count; ++x) {
        for (int r = 0; r < Rows; ++r) {
            out[r][x] = Lanes::mean(sums[r], mean);
            Lanes::move(sums[r], in[r][x + box.right + 1], in[r][x - box.left]);
        }
    }
}

// The three passes along `Rows` rows of `image` from row `y`, through two padded scratch rows
// for each: `pad` transparent pixels either side of `image.width` pixels.
template<class Lanes, int Rows>
LUMIQA_INLINE void blurRows(BasicPixelView<typename Lanes::Pixel> image, int y, const BoxPasses& passes,
    std::vector<typename Lanes::Pixel>& scratch, int pad)
{
    using Pixel = typename Lanes::Pixel;
    const size_t rowSize = static_cast<size_t>(image.width) + 2 * static_cast<size_t>(pad);
    const Pixel* source[Rows];
    Pixel *first[Rows], *second[Rows], *target[Rows];
    for (int r = 0; r < Rows; ++r) {
        first[r] = scratch.data() + 2 * static_cast<size_t>(r) * rowSize + static_cast<size_t>(pad);
        second[r] = first[r] + rowSize;
        target[r] = image.row(y + r);
        std::copy_n(target[r], image.width, first[r]);
        source[r] = first[r];
    }
    boxPass<Lanes, Rows>(source, second, image.width, passes[0]);
    for (int r = 0; r < Rows; ++r)
        source[r] = second[r];
    boxPass<Lanes, Rows>(source, first, image.width, passes[1]);
    for (int r = 0; r < Rows; ++r)
        source[r] = first[r];
    boxPass<Lanes, Rows>(source, target, image.width, passes[2]);
}

// One box pass down every column at once: a whole row of running sums moves down together, so
// the loop along a row is independent work the compiler vectorises. Rows past either end are
// read as a row of transparent pixels; the sums are exact, so each word may wrap in between.
template<class Lanes>
LUMIQA_INLINE void columnPass(BasicPixelView<typename Lanes::Pixel> in, BasicPixelView<typename Lanes::Pixel> out,
    BoxPass box, typename Lanes::Sums& sums, const std::vector<typename Lanes::Pixel>& transparent)
{
    using Pixel = typename Lanes::Pixel;
    const BoxMean mean(static_cast<uint32_t>(box.left + box.right + 1));
    const auto width = static_cast<size_t>(in.width);
    sums.clear();
    for (int i = 0, last = std::min(box.right, in.height - 1); i <= last; ++i) {
        const Pixel* row = in.row(i);
        for (size_t x = 0; x < width; ++x)
            sums.add(x, row[x]);
    }
    for (int y = 0; y < in.height; ++y) {
        const int entering = y + box.right + 1;
        const int leaving = y - box.left;
        const Pixel* enter = entering < in.height ? in.row(entering) : transparent.data();
        const Pixel* leave = leaving >= 0 ? in.row(leaving) : transparent.data();
        Pixel* target = out.row(y);
        for (size_t x = 0; x < width; ++x) {
            target[x] = sums.mean(x, mean);
            sums.move(x, enter[x], leave[x]);
        }
    }
}

// The loops as built for each processor (see PixelLoops.h).
template<class Lanes>
void blurFourRows(BasicPixelView<typename Lanes::Pixel> image, int y, const BoxPasses& passes,
    std::vector<typename Lanes::Pixel>& scratch, int pad);
template<>
LUMIQA_PIXEL_LOOP void blurFourRows<ColourLanes>(
    PixelView image, int y, const BoxPasses& passes, std::vector<uint32_t>& scratch, int pad)
{
    blurRows<ColourLanes, kRowsInFlight>(image, y, passes, scratch, pad);
}
template<>
LUMIQA_PIXEL_LOOP void blurFourRows<AlphaLanes>(
    AlphaView image, int y, const BoxPasses& passes, std::vector<uint8_t>& scratch, int pad)
{
    blurRows<AlphaLanes, kRowsInFlight>(image, y, passes, scratch, pad);
}

template<class Lanes>
void columnPassOf(BasicPixelView<typename Lanes::Pixel> in, BasicPixelView<typename Lanes::Pixel> out, BoxPass box,
    typename Lanes::Sums& sums, const std::vector<typename Lanes::Pixel>& transparent);
template<>
LUMIQA_PIXEL_LOOP void columnPassOf<ColourLanes>(
    PixelView in, PixelView out, BoxPass box, ColourLanes::Sums& sums, const std::vector<uint32_t>& transparent)
{
    columnPass<ColourLanes>(in, out, box, sums, transparent);
}
template<>
LUMIQA_PIXEL_LOOP void columnPassOf<AlphaLanes>(
    AlphaView in, AlphaView out, BoxPass box, AlphaLanes::Sums& sums, const std::vector<uint8_t>& transparent)
{
    columnPass<AlphaLanes>(in, out, box, sums, transparent);
}

bool passesFit(const BoxPasses& passes)
{
    return std::all_of(passes.begin(), passes.end(), [](const BoxPass& pass) {
        return pass.left >= 0 && pass.right >= 0 && pass.left + pass.right + 1 <= kMaxBoxSize;
    });
}

template<class Lanes>
void blurAllRows(BasicPixelView<typename Lanes::Pixel> image, const BoxPasses& passes)
{
    if (image.empty() || !passesFit(passes))
        return;
    int pad = 0;
    for (const BoxPass& pass : passes)
        pad = std::max({ pad, pass.left, pass.right + 1 });
    splitWork(image.height, static_cast<long>(image.width) * image.height, kRowsInFlight, [&](int begin, int end) {
        // Kept from call to call on each thread: the sparse blur calls this for many short
        // stretches. Only the pads must be transparent; the rows between are written first.
        thread_local std::vector<typename Lanes::Pixel> scratch;
        scratch.assign(static_cast<size_t>(2 * kRowsInFlight) * static_cast<size_t>(image.width + 2 * pad), 0);
        int y = begin;
        for (; y + kRowsInFlight <= end; y += kRowsInFlight)
            blurFourRows<Lanes>(image, y, passes, scratch, pad);
        for (; y < end; ++y)
            blurRows<Lanes, 1>(image, y, passes, scratch, pad);
    });
}

template<class Lanes>
void blurColumnsOf(BasicPixelView<typename Lanes::Pixel> image, const BoxPasses& passes)
{
    const auto width = static_cast<size_t>(image.width);
    typename Lanes::Sums sums(width);
    const std::vector<typename Lanes::Pixel> transparent(width);
    // In and out of one scratch image: the first and last pass write it, the middle one the image.
    BasicPixelBuffer<typename Lanes::Pixel> scratch(image.width, image.height);
    columnPassOf<Lanes>(image, scratch.view(), passes[0], sums, transparent);
    columnPassOf<Lanes>(scratch.view(), image, passes[1], sums, transparent);
    columnPassOf<Lanes>(image, scratch.view(), passes[2], sums, transparent);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(scratch.view().row(y), image.width, image.row(y));
}

// Columns are blurred in strips side by side, each strip whole down the image.
constexpr int kColumnsInAStrip = 32;

template<class Lanes>
void blurAllColumns(BasicPixelView<typename Lanes::Pixel> image, const BoxPasses& passes)
{
    if (image.empty() || !passesFit(passes))
        return;
    splitWork(image.width, static_cast<long>(image.width) * image.height, kColumnsInAStrip, [&](int begin, int end) {
        blurColumnsOf<Lanes>(
            BasicPixelView<typename Lanes::Pixel> { image.row(0) + begin, end - begin, image.height, image.stride },
            passes);
    });
}

} // namespace

void boxBlurRows(PixelView image, const BoxPasses& passes) { blurAllRows<ColourLanes>(image, passes); }
void boxBlurRows(AlphaView image, const BoxPasses& passes) { blurAllRows<AlphaLanes>(image, passes); }
void boxBlurColumns(PixelView image, const BoxPasses& passes) { blurAllColumns<ColourLanes>(image, passes); }
void boxBlurColumns(AlphaView image, const BoxPasses& passes) { blurAllColumns<AlphaLanes>(image, passes); }

} // namespace sim
