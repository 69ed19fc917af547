#include "sim/render/MaskCompositor.h"

#include "sim/render/DeviceBox.h"
#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sim {

namespace {

// Two channels at once, in bits 0-7 and 16-23 of a word: each times a / 255, rounded as Cairo's
// compositing rounds it.
LUMIQA_INLINE uint32_t multiplyPairs(uint32_t pairs, uint32_t a)
{
    const uint32_t t = pairs * a + 0x800080u;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
}

// Two channels' sums, each held at 255.
LUMIQA_INLINE uint32_t addPairs(uint32_t x, uint32_t y)
{
    const uint32_t t = x + y;
    return (t | (0x1000100u - ((t >> 8) & 0xff00ffu))) & 0xff00ffu;
}

// `source` (premultiplied) through coverage `m`, over `destination`. Coverage 0 leaves the
// destination as it is, so the loops need no branch.
LUMIQA_INLINE uint32_t over(uint32_t source, uint32_t m, uint32_t destination)
{
    const uint32_t redBlue = multiplyPairs(source & 0xff00ffu, m);
    const uint32_t alphaGreen = multiplyPairs((source >> 8) & 0xff00ffu, m);
    const uint32_t keep = 255 - (alphaGreen >> 16);
    return addPairs(multiplyPairs(destination & 0xff00ffu, keep), redBlue)
        | addPairs(multiplyPairs((destination >> 8) & 0xff00ffu, keep), alphaGreen) << 8;
}

void colourRowOneByOne(uint32_t* out, const uint8_t* mask, int count, uint32_t colour)
{
    for (int x = 0; x < count; ++x)
        out[x] = over(colour, mask[x], out[x]);
}

void imageRowOneByOne(uint32_t* out, const uint8_t* mask, int count, const uint32_t* image)
{
    for (int x = 0; x < count; ++x)
        out[x] = over(image[x], mask[x], out[x]);
}

// The colour through `inner` onto clear, then that through `outer` over the destination: what
// painting into a group and putting the group through a second mask gives.
void colourTwiceRowOneByOne(uint32_t* out, const uint8_t* inner, const uint8_t* outer, int count, uint32_t colour)
{
    for (int x = 0; x < count; ++x)
        out[x] = over(over(colour, inner[x], 0), outer[x], out[x]);
}

#if LUMIQA_AVX2_LOOPS
// The same steps eight pixels at a time, one channel in each 16-bit lane. Runs of clear
// coverage are skipped and full coverage of an opaque source is a copy, which is what the
// steps give there; the mask of the rounded outlines is mostly such runs.

// Each lane times the other's, / 255, rounded as Cairo rounds it.
LUMIQA_AVX2 LUMIQA_INLINE __m256i multiplyLanes(__m256i x, __m256i a)
{
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha lane in all four of its lanes.
LUMIQA_AVX2 LUMIQA_INLINE __m256i alphaLanes(__m256i x)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xff), 0xff);
}

// The low or high half of eight pixels (as _mm256_unpacklo/hi_epi8 take them) through their
// coverage, over the destination's same half.
LUMIQA_AVX2 LUMIQA_INLINE __m256i overHalf(__m256i source, __m256i coverage, __m256i destination)
{
    const __m256i covered = multiplyLanes(source, coverage);
    const __m256i keep = _mm256_xor_si256(alphaLanes(covered), _mm256_set1_epi16(0xff));
    return _mm256_add_epi16(covered, multiplyLanes(destination, keep));
}

// Eight coverages spread to the channel lanes of the low and high halves of eight pixels (as
// _mm256_unpacklo/hi_epi8 take them): pixels 0, 1 | 4, 5 and 2, 3 | 6, 7.
LUMIQA_AVX2 LUMIQA_INLINE __m256i spreadLow(uint64_t coverage)
{
    const __m256i picks = _mm256_setr_epi8(
        0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1, 4, -1, 4, -1, 4, -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1);
    return _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(coverage)), picks);
}

LUMIQA_AVX2 LUMIQA_INLINE __m256i spreadHigh(uint64_t coverage)
{
    const __m256i picks = _mm256_setr_epi8(
        2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1, 6, -1, 6, -1, 6, -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    return _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(coverage)), picks);
}

// Eight pixels at `out` with `source` through the eight coverages in `mask`.
LUMIQA_AVX2 LUMIQA_INLINE void overEight(uint32_t* out, uint64_t mask, __m256i source)
{
    const __m256i zero = _mm256_setzero_si256();
    auto* at = reinterpret_cast<__m256i*>(out);
    const __m256i destination = _mm256_loadu_si256(at);
    const __m256i low
        = overHalf(_mm256_unpacklo_epi8(source, zero), spreadLow(mask), _mm256_unpacklo_epi8(destination, zero));
    const __m256i high
        = overHalf(_mm256_unpackhi_epi8(source, zero), spreadHigh(mask), _mm256_unpackhi_epi8(destination, zero));
    _mm256_storeu_si256(at, _mm256_packus_epi16(low, high)); // sums held at 255
}

LUMIQA_AVX2 LUMIQA_INLINE bool opaque(__m256i pixels)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(pixels, alpha), alpha)) == -1;
}

// The sources of a row: one colour, or an image's pixels along it.
struct ColourSource {
    __m256i pixels;
    LUMIQA_AVX2 LUMIQA_INLINE __m256i operator()(int /*x*/) const { return pixels; }
};
struct ImageSource {
    const uint32_t* image;
    LUMIQA_AVX2 LUMIQA_INLINE __m256i operator()(int x) const
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(image + x));
    }
};

// The row's pixels eight at a time, `source(x)` giving the source's eight from x on; answers
// how many were done (the rest are fewer than eight).
template<class Source>
LUMIQA_AVX2 LUMIQA_INLINE int overEights(uint32_t* out, const uint8_t* mask, int count, const Source& source)
{
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        uint64_t coverage = 0;
        std::memcpy(&coverage, mask + x, sizeof coverage);
        if (coverage == 0)
            continue;
        const __m256i pixels = source(x);
        if (coverage == ~uint64_t { 0 } && opaque(pixels))
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), pixels);
        else
            overEight(out + x, coverage, pixels);
    }
    return x;
}

LUMIQA_AVX2 void colourRowWide(uint32_t* out, const uint8_t* mask, int count, uint32_t colour)
{
    const int done = overEights(out, mask, count, ColourSource { _mm256_set1_epi32(static_cast<int>(colour)) });
    colourRowOneByOne(out + done, mask + done, count - done, colour);
}

LUMIQA_AVX2 void colourTwiceRowWide(
    uint32_t* out, const uint8_t* inner, const uint8_t* outer, int count, uint32_t colour)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i source = _mm256_set1_epi32(static_cast<int>(colour));
    const __m256i sourceLow = _mm256_unpacklo_epi8(source, zero), sourceHigh = _mm256_unpackhi_epi8(source, zero);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        uint64_t innerCoverage = 0, outerCoverage = 0;
        std::memcpy(&innerCoverage, inner + x, sizeof innerCoverage);
        std::memcpy(&outerCoverage, outer + x, sizeof outerCoverage);
        if (innerCoverage == 0 || outerCoverage == 0)
            continue;
        // The group's pixels: the colour times the inner coverage (over clear, nothing else).
        const __m256i low = multiplyLanes(sourceLow, spreadLow(innerCoverage));
        const __m256i high = multiplyLanes(sourceHigh, spreadHigh(innerCoverage));
        overEight(out + x, outerCoverage, _mm256_packus_epi16(low, high));
    }
    colourTwiceRowOneByOne(out + x, inner + x, outer + x, count - x, colour);
}

LUMIQA_AVX2 void imageRowWide(uint32_t* out, const uint8_t* mask, int count, const uint32_t* image)
{
    const int done = overEights(out, mask, count, ImageSource { image });
    imageRowOneByOne(out + done, mask + done, count - done, image + done);
}

#endif

void colourRow(uint32_t* out, const uint8_t* mask, int count, uint32_t colour)
{
#if LUMIQA_AVX2_LOOPS
    if (processorHasAvx2())
        return colourRowWide(out, mask, count, colour);
#endif
    colourRowOneByOne(out, mask, count, colour);
}

void colourTwiceRow(uint32_t* out, const uint8_t* inner, const uint8_t* outer, int count, uint32_t colour)
{
#if LUMIQA_AVX2_LOOPS
    if (processorHasAvx2())
        return colourTwiceRowWide(out, inner, outer, count, colour);
#endif
    colourTwiceRowOneByOne(out, inner, outer, count, colour);
}

void imageRow(uint32_t* out, const uint8_t* mask, int count, const uint32_t* image)
{
#if LUMIQA_AVX2_LOOPS
    if (processorHasAvx2())
        return imageRowWide(out, mask, count, image);
#endif
    imageRowOneByOne(out, mask, count, image);
}

LUMIQA_PIXEL_LOOP void multiplyRow(uint8_t* out, const uint8_t* mask, const uint8_t* coverage, int count)
{
    for (int x = 0; x < count; ++x) {
        const uint32_t t = uint32_t { mask[x] } * coverage[x] + 0x80;
        out[x] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
    }
}

LUMIQA_PIXEL_LOOP void clearRow(uint8_t* out, const uint8_t* coverage, int count)
{
    for (int x = 0; x < count; ++x)
        out[x] = static_cast<uint8_t>(255 - coverage[x]);
}

// For each row of `out` (width x height), the stretch [begin, end) that `coverage`, placed at
// (coverageX, coverageY), covers: `covered(row, begin, end, coverageRow)` for rows it crosses,
// `uncovered(row)` for the others; the rows shared among the drawing threads.
template<class Covered, class Uncovered>
void alongCoverage(int width, int height, AlphaView coverage, int coverageX, int coverageY, const Covered& covered,
    const Uncovered& uncovered)
{
    const DeviceBox box = DeviceBox { coverageX, coverageY, coverage.width, coverage.height }.intersected(
        DeviceBox { 0, 0, width, height });
    splitWork(height, static_cast<long>(width) * height, 1, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            if (box.empty() || y < box.y || y >= box.y + box.height)
                uncovered(y);
            else
                covered(y, box.x, box.x + box.width, coverage.row(y - coverageY) + (box.x - coverageX));
        }
    });
}

// The colour as Cairo keeps it: premultiplied in 16 bits, then the top 8 of each.
uint32_t cairoColour(const Rgba& rgba)
{
    auto unit = [](double value) { return std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 1.0); };
    const double alpha = unit(rgba[3]);
    auto level = [](double value) { return static_cast<uint32_t>(value * 65535.0 + 0.5) >> 8; };
    return packPixel(
        level(alpha), level(unit(rgba[0]) * alpha), level(unit(rgba[1]) * alpha), level(unit(rgba[2]) * alpha));
}

// A surface's pixels and where its top-left pixel lies in device space.
struct Placed {
    PixelView pixels;
    int x { 0 };
    int y { 0 };
};

bool placedImage(cairo_surface_t* surface, Placed& placed)
{
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE
        || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return false;
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    if (offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY))
        return false;
    cairo_surface_flush(surface);
    placed.pixels = PixelView { reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        cairo_image_surface_get_stride(surface) / 4 };
    placed.x -= static_cast<int>(offsetX);
    placed.y -= static_cast<int>(offsetY);
    return true;
}

// The clip as whole-pixel device boxes, when it is that.
bool clipBoxes(cairo_t* cr, std::vector<DeviceBox>& boxes)
{
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width)
            && r.height == std::floor(r.height) && std::abs(r.x) < 1e8 && std::abs(r.y) < 1e8;
        if (whole)
            boxes.push_back(DeviceBox {
                static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height) });
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

// Cairo's plain case for the target of `cr` (see the header): then `row(out, x, y, count)` is
// asked to paint `count` pixels of device row y from x on, at `out`, for each stretch of the
// clip within `within`, the rows shared among the drawing threads. False (nothing asked) when
// it is not the plain case.
template<class Row>
bool paintRows(cairo_t* cr, const DeviceBox& within, const Row& row)
{
    cairo_surface_t* targetSurface = cairo_get_group_target(cr);
    Placed target;
    std::vector<DeviceBox> boxes;
    if (within.empty() || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !placedImage(targetSurface, target)
        || !clipBoxes(cr, boxes))
        return false;
    const DeviceBox targetBox { target.x, target.y, target.pixels.width, target.pixels.height };
    for (const DeviceBox& clip : boxes) {
        const DeviceBox area = clip.intersected(targetBox).intersected(within);
        if (area.empty())
            continue;
        splitWork(area.height, static_cast<long>(area.width) * area.height, 1, [&](int begin, int end) {
            for (int y = area.y + begin; y < area.y + end; ++y)
                row(target.pixels.row(y - target.y) + (area.x - target.x), area.x, y, area.width);
        });
    }
    cairo_surface_mark_dirty(targetSurface);
    return true;
}

} // namespace

void multiplyMasks(AlphaView out, AlphaView mask, AlphaView coverage, int coverageX, int coverageY)
{
    alongCoverage(
        mask.width, mask.height, coverage, coverageX, coverageY,
        [&](int y, int begin, int end, const uint8_t* covered) {
            uint8_t* row = out.row(y);
            std::fill_n(row, begin, uint8_t { 0 });
            multiplyRow(row + begin, mask.row(y) + begin, covered, end - begin);
            std::fill_n(row + end, mask.width - end, uint8_t { 0 });
        },
        [&](int y) { std::fill_n(out.row(y), mask.width, uint8_t { 0 }); });
}

void clearThroughCoverage(AlphaView mask, AlphaView coverage, int coverageX, int coverageY)
{
    alongCoverage(
        mask.width, mask.height, coverage, coverageX, coverageY,
        [&](int y, int begin, int end, const uint8_t* covered) {
            uint8_t* row = mask.row(y);
            std::fill_n(row, begin, uint8_t { 255 });
            clearRow(row + begin, covered, end - begin);
            std::fill_n(row + end, mask.width - end, uint8_t { 255 });
        },
        [&](int y) { std::fill_n(mask.row(y), mask.width, uint8_t { 255 }); });
}

bool paintThroughMask(cairo_t* cr, const MaskSource& source, const CairoImage& mask, int maskX, int maskY)
{
    Placed image { {}, source.x, source.y };
    if (source.image && !placedImage(source.image, image))
        return false;
    const AlphaView coverage = mask.alphas();
    const uint32_t colour = cairoColour(source.colour);
    const uint32_t alpha = cairoColour(Rgba { 0, 0, 0, source.alpha }) >> 24;
    DeviceBox within { maskX, maskY, coverage.width, coverage.height };
    if (source.image)
        within = within.intersected(DeviceBox { image.x, image.y, image.pixels.width, image.pixels.height });
    return paintRows(cr, within, [&](uint32_t* out, int x, int y, int count) {
        const uint8_t* m = coverage.row(y - maskY) + (x - maskX);
        thread_local std::vector<uint8_t> scaled;
        if (alpha != 255) {
            scaled.assign(static_cast<size_t>(count), static_cast<uint8_t>(alpha));
            multiplyRow(scaled.data(), m, scaled.data(), count);
            m = scaled.data();
        }
        if (source.image)
            imageRow(out, m, count, image.pixels.row(y - image.y) + (x - image.x));
        else
            colourRow(out, m, count, colour);
    });
}

bool paintThroughTwoMasks(cairo_t* cr, const Rgba& colour, const CairoImage& first, int firstX, int firstY,
    const CairoImage& second, int secondX, int secondY)
{
    const AlphaView inner = first.alphas(), outer = second.alphas();
    const uint32_t pixel = cairoColour(colour);
    const DeviceBox within = DeviceBox { firstX, firstY, inner.width, inner.height }.intersected(
        DeviceBox { secondX, secondY, outer.width, outer.height });
    return paintRows(cr, within, [&](uint32_t* out, int x, int y, int count) {
        colourTwiceRow(out, inner.row(y - firstY) + (x - firstX), outer.row(y - secondY) + (x - secondX), count, pixel);
    });
}

} // namespace sim
