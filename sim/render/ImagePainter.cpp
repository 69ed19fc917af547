/*
 * Draws an image in two stages: paintImageView turns the content mode into a target rectangle, and
 * paintImage converts the pixels to a Cairo surface and scales it onto that rectangle. Each draw
 * makes its own surface. Missing images and empty sizes draw nothing.
 */
#include "sim/render/ImagePainter.h"

#include "sim/render/CairoImage.h"

#include "platform/toolkit/UIImage.h"

#include <algorithm>

namespace sim {

namespace {

// The image's straight RGBA pixels as a Cairo image (premultiplied).
CairoImage surfaceOf(const UIImagePixels& pixels)
{
    CairoImage image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    PixelView out = image.pixels();
    for (long y = 0; y < pixels.height; ++y) {
        const uint8_t* in = pixels.rgba + static_cast<size_t>(y) * static_cast<size_t>(pixels.width) * 4;
        uint32_t* row = out.row(static_cast<int>(y));
        for (long x = 0; x < pixels.width; ++x, in += 4) {
            const uint32_t a = in[3];
            // Adding 127 before dividing rounds to nearest: 200 at alpha 128 becomes 25727 / 255 =
            // 100. Alpha 0 clears every channel.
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
    // A zero scale would put the Cairo context into an error state, which would stop all later
    // drawing on it.
    if (!(target.size.width > 0) || !(target.size.height > 0))
        return;
    const CairoImage surface = surfaceOf(pixels);
    cairo_save(cr);
    cairo_translate(cr, target.origin.x, target.origin.y);
    // From here one user unit is one image pixel, so the pattern needs no matrix of its own.
    cairo_scale(cr, target.size.width / static_cast<double>(pixels.width),
        target.size.height / static_cast<double>(pixels.height));
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.surface());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    if (UIImageDrawsAsTemplate(image)) {
        const Rgba colour = tint.value_or(Rgba { 0, 0, 0, 1 });
        cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
        // The mask takes only the pattern's alpha, so a template's own colours have no effect.
        cairo_mask(cr, pattern);
    } else {
        cairo_set_source(cr, pattern);
        // A surface pattern is transparent outside its surface by default, so painting the whole
        // clip marks only the target.
        cairo_paint(cr);
    }
    // This drops only the reference made here; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void paintImageView(cairo_t* cr, id imageView, CGRect bounds)
{
    id image = send<id()>(imageView, SEL_("image"));
    if (!image)
        return;
    const CGSize size = send<CGSize()>(image, SEL_("size"));
    if (!(size.width > 0) || !(size.height > 0))
        return;
    CGRect target = bounds;
    const long mode = send<long()>(imageView, SEL_("contentMode"));
    // A 100 x 50 image in 200 x 200 bounds has fit 2 and fill 4. Fit gives 200 x 100, starting 50
    // down; fill gives 400 x 200, starting 100 left of the bounds.
    if (mode != 0 && mode != 3) {
        const double fit = std::min(bounds.size.width / size.width, bounds.size.height / size.height);
        const double fill = std::max(bounds.size.width / size.width, bounds.size.height / size.height);
        const double scale = mode == 1 ? fit : mode == 2 ? fill : 1.0;
        target.size = CGSizeMake(size.width * scale, size.height * scale);
        target.origin = CGPointMake(bounds.origin.x + (bounds.size.width - target.size.width) / 2,
            bounds.origin.y + (bounds.size.height - target.size.height) / 2);
    }
    paintImage(cr, image, target, colourOf(send<id()>(imageView, SEL_("tintColor"))));
}

} // namespace sim
