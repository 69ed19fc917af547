// Painting through an alpha mask in the renderer's own loops must give Cairo's pixels, byte for
// byte: a colour and an image, over a destination of every alpha, through coverage of every
// level, within a clip of whole pixels; and a clip that is not whole pixels is left to Cairo.
#include "sim/render/CairoImage.h"
#include "sim/render/MaskCompositor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace sim;

constexpr int kSide = 256;

// A destination of every alpha across, channels varying down; a mask of every coverage down,
// with clear and full runs; an image source varied both ways.
CairoImage destination()
{
    CairoImage image(kSide, kSide);
    const PixelView pixels = image.pixels();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto a = static_cast<uint32_t>(x);
            pixels.at(x, y) = packPixel(a, a * static_cast<uint32_t>(y % 97) / 96,
                a * static_cast<uint32_t>(y % 31) / 30, a * static_cast<uint32_t>((x + y) % 61) / 60);
        }
    }
    image.markDirty();
    return image;
}

CairoImage coverage()
{
    CairoImage mask = CairoImage::alphaMask(kSide - 40, kSide - 30);
    const AlphaView alphas = mask.alphas();
    for (int y = 0; y < alphas.height; ++y)
        for (int x = 0; x < alphas.width; ++x)
            alphas.at(x, y) = x < 20 ? 0 : x > 180 ? 255 : static_cast<uint8_t>((y * 7 + x) % 256);
    mask.markDirty();
    return mask;
}

// An image of varied alpha, or one opaque but for a stripe of varied alpha every 64 columns.
CairoImage sourceImage(bool mostlyOpaque)
{
    CairoImage image(kSide, kSide);
    const PixelView pixels = image.pixels();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto a = mostlyOpaque && x % 64 > 10 ? 255u : static_cast<uint32_t>((x * 3 + y) % 256);
            pixels.at(x, y)
                = packPixel(a, a * static_cast<uint32_t>(x % 13) / 12, a, a * static_cast<uint32_t>(y % 7) / 6);
        }
    }
    image.markDirty();
    return image;
}

void expectSamePixels(const CairoImage& a, const CairoImage& b)
{
    for (int y = 0; y < kSide; ++y)
        ASSERT_EQ(std::memcmp(a.pixels().row(y), b.pixels().row(y), sizeof(uint32_t) * kSide), 0) << "row " << y;
}

// Draws through the mask at (15, 12), clipped to a box of whole pixels, with the renderer's
// loops or with Cairo.
CairoImage paint(const MaskSource& source, bool ours)
{
    CairoImage target = destination();
    const CairoImage mask = coverage();
    CairoContext cr = makeContext(target.surface());
    cairo_rectangle(cr.get(), 5, 30, 200, 190);
    cairo_clip(cr.get());
    if (ours) {
        EXPECT_TRUE(paintThroughMask(cr.get(), source, mask, 15, 12));
    } else {
        if (source.image)
            cairo_set_source_surface(cr.get(), source.image, source.x, source.y);
        else
            cairo_set_source_rgba(cr.get(), source.colour[0], source.colour[1], source.colour[2], source.colour[3]);
        cairo_mask_surface(cr.get(), mask.surface(), 15, 12);
    }
    cr.reset();
    cairo_surface_flush(target.surface());
    return target;
}

TEST(MaskCompositor, PaintsAColourAsCairoDoes)
{
    for (const Rgba& colour :
        { Rgba { 1, 1, 1, 0.12 }, Rgba { 0.2, 0.6, 0.9, 0.55 }, Rgba { 0, 0, 0, 1 }, Rgba { 0.33, 0.01, 0.99, 0.8 } }) {
        const MaskSource source { colour, nullptr, 0, 0 };
        expectSamePixels(paint(source, true), paint(source, false));
    }
}

TEST(MaskCompositor, PaintsAnImageAsCairoDoes)
{
    for (bool mostlyOpaque : { false, true }) {
        const CairoImage image = sourceImage(mostlyOpaque);
        const MaskSource source { {}, image.surface(), -9, 4 };
        expectSamePixels(paint(source, true), paint(source, false));
    }
}

// An image at an alpha through an outline's coverage, against Cairo clipping to the outline and
// painting with that alpha: Cairo's clip and its fill differ at a few faint edge pixels, by a
// level at most; everywhere else the two agree.
TEST(MaskCompositor, PaintsAnImageAtAnAlphaWithinALevelOfCairo)
{
    auto outline = [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_arc(cr, 120.3, 110.6, 90.2, 0, 2 * M_PI);
    };
    const CairoImage image = sourceImage(false);
    for (const double alpha : { 0.5, 0.3, 0.75 }) {
        CairoImage ours = destination(), cairos = destination();
        CairoImage coverage = CairoImage::alphaMask(kSide, kSide);
        {
            CairoContext cr = makeContext(coverage.surface());
            outline(cr.get());
            cairo_fill(cr.get());
        }
        {
            CairoContext cr = makeContext(ours.surface());
            EXPECT_TRUE(paintThroughMask(cr.get(), MaskSource { {}, image.surface(), 0, 0, alpha }, coverage, 0, 0));
        }
        {
            CairoContext cr = makeContext(cairos.surface());
            outline(cr.get());
            cairo_clip(cr.get());
            cairo_set_source_surface(cr.get(), image.surface(), 0, 0);
            cairo_paint_with_alpha(cr.get(), alpha);
        }
        cairo_surface_flush(ours.surface());
        cairo_surface_flush(cairos.surface());
        int differing = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint32_t a = ours.pixels().at(x, y), b = cairos.pixels().at(x, y);
                for (int shift = 0; shift < 32; shift += 8)
                    ASSERT_LE(std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)), 1)
                        << "at " << x << ", " << y << " at alpha " << alpha;
                differing += a != b;
            }
        }
        EXPECT_LT(differing, 40) << "at alpha " << alpha;
    }
}

TEST(MaskCompositor, LeavesClipsOfPartPixelsToCairo)
{
    CairoImage target = destination();
    const CairoImage mask = coverage();
    CairoContext cr = makeContext(target.surface());
    cairo_rectangle(cr.get(), 5.5, 30, 200, 190);
    cairo_clip(cr.get());
    EXPECT_FALSE(paintThroughMask(cr.get(), MaskSource { { 1, 0, 0, 1 }, nullptr, 0, 0 }, mask, 15, 12));
    cr.reset();
    expectSamePixels(target, destination());
}

} // namespace
