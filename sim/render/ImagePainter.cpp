/*
 * Draws images by converting their straight RGBA pixels to a premultiplied Cairo surface and
 * scaling that onto a target rectangle. An image view's content mode and bounds decide the
 * rectangle, and its tint is passed along but used only for template images. A surface is built
 * afresh for each paint.
 */
#include "sim/render/ImagePainter.h"

#include "sim/render/CairoImage.h"

#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace {

// The premultiplied pixel a template image's alpha gives in `tint`, for each alpha level.
std::array<uint32_t, 256> tintedLevels(const Rgba& tint)
{
    std::array<uint32_t, 256> levels {};
    for (size_t alpha = 0; alpha < levels.size(); ++alpha) {
        // The tint's own alpha scales the image's: alpha 128 under a tint of alpha 0.5 gives a
        // pixel alpha of 64, and a tint channel of 0.5 then gives 32.
        const double a = static_cast<double>(alpha) / 255.0 * std::clamp(tint[3], 0.0, 1.0);
        auto level = [a](double c) { return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0, 1.0) * a * 255)); };
        // The pixel's alpha goes through the same rounding as its colours, so no channel can
        // exceed it, as premultiplied pixels require.
        levels[alpha] = packPixel(level(1), level(tint[0]), level(tint[1]), level(tint[2]));
    }
    return levels;
}

// The image's straight RGBA pixels as a Cairo image (premultiplied); a template image as its
// alpha in `tint`.
CairoImage surfaceOf(const UIImagePixels& pixels, const std::optional<Rgba>& tint)
{
    CairoImage image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    PixelView out = image.pixels();
    // Worked out once for each image, so a template pixel costs one lookup. Without a tint the
    // table is never read.
    const std::array<uint32_t, 256> tinted = tint ? tintedLevels(*tint) : std::array<uint32_t, 256> {};
    for (long y = 0; y < pixels.height; ++y) {
        // Input rows are packed with no padding, four bytes a pixel, while the output's rows are
        // found through its view.
        const uint8_t* in = pixels.rgba + static_cast<size_t>(y) * static_cast<size_t>(pixels.width) * 4;
        uint32_t* row = out.row(static_cast<int>(y));
        for (long x = 0; x < pixels.width; ++x, in += 4) {
            if (tint) {
                row[x] = tinted[in[3]];
                continue;
            }
            const uint32_t a = in[3];
            // Adding 127 rounds to nearest: 101 at alpha 128 is 12928 / 255, about 50.7, and gives
            // 51 where plain division would give 50.
            auto premultiplied = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = packPixel(a, premultiplied(in[0]), premultiplied(in[1]), premultiplied(in[2]));
        }
    }
    image.markDirty();
    return image;
}

} // namespace

void paintImage(cairo_t* cr, id image, CGRect target, const std::optional<Rgba>& tint)
{
    UIImagePixels pixels;
    if (!UIImageGetPixels(image, &pixels) || pixels.width <= 0 || pixels.height <= 0 || !pixels.rgba)
        return;
    // Written as a negated comparison so that a size that is not a number is turned away too.
    if (!(target.size.width > 0) || !(target.size.height > 0))
        return;
    // A template image is its alpha in the tint colour: painted as a colour image, so a scaled
    // one takes Cairo's fast bilinear path rather than a scaled mask.
    const std::optional<Rgba> templateColour
        = UIImageDrawsAsTemplate(image) ? std::optional<Rgba>(tint.value_or(Rgba { 0, 0, 0, 1 })) : std::nullopt;
    const CairoImage surface = surfaceOf(pixels, templateColour);
    cairo_save(cr);
    // Moving before scaling keeps the origin in the caller's units. Afterwards one image pixel is
    // one unit, so a 100 pixel wide image in a 50 wide target is scaled by 0.5.
    cairo_translate(cr, target.origin.x, target.origin.y);
    cairo_scale(cr, target.size.width / static_cast<double>(pixels.width),
        target.size.height / static_cast<double>(pixels.height));
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.surface());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    // Paints the whole clip, but a surface pattern is transparent beyond its edges by default, so
    // only the target is marked.
    cairo_paint(cr);
    // The context holds its own reference to the pattern until the restore, so this one can go.
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void paintImageView(cairo_t* cr, id imageView, CGRect bounds)
{
    id image = imageOf(imageView);
    if (!image)
        return;
    const CGSize size = send<CGSize()>(image, SEL_("size"));
    if (!(size.width > 0) || !(size.height > 0))
        return;
    CGRect target = bounds;
    const long mode = send<long()>(imageView, SEL_("contentMode"));
    // Modes 0 and 3 stretch the image to the bounds; the others keep its proportions and centre
    // it. A 200 x 100 image in 100 x 100 bounds becomes 100 x 50, 25 down, in mode 1. In mode 2 it
    // stays 200 x 100 and starts 50 to the left of the bounds, and cutting off the overhang is
    // left to the context's clip.
    if (mode != 0 && mode != 3) {
        const double fit = std::min(bounds.size.width / size.width, bounds.size.height / size.height);
        const double fill = std::max(bounds.size.width / size.width, bounds.size.height / size.height);
        const double scale = mode == 1 ? fit : mode == 2 ? fill : 1.0;
        target.size = CGSizeMake(size.width * scale, size.height * scale);
        target.origin = CGPointMake(bounds.origin.x + (bounds.size.width - target.size.width) / 2,
            bounds.origin.y + (bounds.size.height - target.size.height) / 2);
    }
    paintImage(cr, image, target, colourOf(tintColorOf(imageView)));
}

} // namespace sim
