#include "sim/render/MaskCompositor.h"

#include "sim/render/DeviceBox.h"
#include "sim/render/DrawingThreads.h"
#include "sim/render/PixelLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

LUMIQA_PIXEL_LOOP void colourRow(uint32_t* out, const uint8_t* mask, int count, uint32_t colour)
{
    for (int x = 0; x < count; ++x)
        out[x] = over(colour, mask[x], out[x]);
}

LUMIQA_PIXEL_LOOP void imageRow(uint32_t* out, const uint8_t* mask, int count, const uint32_t* image)
{
    for (int x = 0; x < count; ++x)
        out[x] = over(image[x], mask[x], out[x]);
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

} // namespace

bool paintThroughMask(cairo_t* cr, const MaskSource& source, const CairoImage& mask, int maskX, int maskY)
{
    const AlphaView coverage = mask.alphas();
    cairo_surface_t* targetSurface = cairo_get_group_target(cr);
    Placed target;
    std::vector<DeviceBox> boxes;
    if (coverage.empty() || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !placedImage(targetSurface, target)
        || !clipBoxes(cr, boxes))
        return false;
    Placed image { {}, source.x, source.y };
    if (source.image && !placedImage(source.image, image))
        return false;
    const uint32_t colour = cairoColour(source.colour);
    const DeviceBox targetBox { target.x, target.y, target.pixels.width, target.pixels.height };
    const DeviceBox maskBox { maskX, maskY, coverage.width, coverage.height };
    const DeviceBox imageBox { image.x, image.y, image.pixels.width, image.pixels.height };
    for (const DeviceBox& clip : boxes) {
        DeviceBox area = clip.intersected(targetBox).intersected(maskBox);
        if (source.image)
            area = area.intersected(imageBox);
        if (area.empty())
            continue;
        splitWork(area.height, static_cast<long>(area.width) * area.height, 1, [&](int begin, int end) {
            for (int row = begin; row < end; ++row) {
                const int y = area.y + row;
                uint32_t* out = target.pixels.row(y - target.y) + (area.x - target.x);
                const uint8_t* m = coverage.row(y - maskY) + (area.x - maskX);
                if (source.image)
                    imageRow(out, m, area.width, image.pixels.row(y - image.y) + (area.x - image.x));
                else
                    colourRow(out, m, area.width, colour);
            }
        });
    }
    cairo_surface_mark_dirty(targetSurface);
    return true;
}

} // namespace sim
