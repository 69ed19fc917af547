// Borders are filled piece by piece (large ones: each corner and side clipped to whole device
// pixels) or through a frame's shape masks (smaller ones), and outlines through the shape
// masks: the picture must be the one a single fill gives, each channel within the two levels
// by which Cairo's clipped, masked and direct coverage may round apart, for circular and
// continuous corners, masked corners, borders too wide for a middle, and outlines that sit
// between device pixels.
#include "sim/render/BorderPainter.h"
#include "sim/render/CairoImage.h"
#include "tests/support/CaseName.h"

#include "platform/foundation/Geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace sim;

struct BorderCase {
    std::string name;
    LayerShape shape;
    double width;
};

void PrintTo(const BorderCase& c, std::ostream* out) { *out << c.name; }

enum class Fill { Border, Outline, Direct };

CairoImage drawBorder(const BorderCase& c, Fill fill)
{
    CairoImage image(1200, 900);
    CairoContext context = makeContext(image.surface());
    cairo_t* cr = context.get();
    cairo_scale(cr, 3, 3);
    const Rgba colour { 0.9, 0.8, 0.2, 0.7 };
    ShapeMasks shapes;
    if (fill == Fill::Border) {
        paintBorder(cr, c.shape, c.width, colour, shapes);
    } else if (fill == Fill::Outline) {
        cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
        shapes.fill(cr, c.shape);
        // The same outline a whole number of pixels on comes from the mask kept.
        cairo_translate(cr, 0, 100);
        shapes.fill(cr, c.shape);
    } else {
        cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
        for (int copy = 0; copy < 2; ++copy) {
            cairo_new_path(cr);
            appendLayerShape(cr, c.shape);
            cairo_fill(cr);
            cairo_translate(cr, 0, 100);
        }
    }
    context.reset();
    cairo_surface_flush(image.surface());
    return image;
}

void expectAlike(const CairoImage& pieces, const CairoImage& whole)
{
    long inked = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const uint32_t got = pieces.pixels().at(x, y), want = whole.pixels().at(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                ASSERT_NEAR(static_cast<int>(got >> shift & 0xff), static_cast<int>(want >> shift & 0xff), 2)
                    << "at " << x << ", " << y;
            inked += want != 0;
        }
    }
    EXPECT_GT(inked, 0);
}

class BorderPieces : public testing::TestWithParam<BorderCase> { };

TEST_P(BorderPieces, GiveThePictureOfOneFill)
{
    const BorderCase& once = GetParam();
    const CairoImage border = drawBorder(once, Fill::Border);
    CairoImage whole(1200, 900);
    {
        CairoContext context = makeContext(whole.surface());
        cairo_scale(context.get(), 3, 3);
        cairo_new_path(context.get());
        appendShapeOrRing(context.get(), once.shape, once.width);
        cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(context.get(), 0.9, 0.8, 0.2, 0.7);
        cairo_fill(context.get());
    }
    cairo_surface_flush(whole.surface());
    expectAlike(border, whole);
}

TEST_P(BorderPieces, OutlinesThroughShapeMasksGiveThePictureOfAFill)
{
    expectAlike(drawBorder(GetParam(), Fill::Outline), drawBorder(GetParam(), Fill::Direct));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BorderPieces,
    testing::Values(BorderCase { "Circular", { CGRectMake(10.3, 12.7, 100, 60), 22, false, kAllCorners }, 0.8 },
        BorderCase { "Continuous", { CGRectMake(10.3, 12.7, 110, 80), 31, true, kAllCorners }, 0.5 },
        BorderCase {
            "TwoCornersRounded", { CGRectMake(5, 5, 90, 50), 12.5, false, kTopLeftCorner | kBottomRightCorner }, 2 },
        BorderCase { "Square", { CGRectMake(7.1, 8.9, 40, 30), 0, false, kAllCorners }, 1.3 },
        BorderCase { "TooWideForAMiddle", { CGRectMake(20, 20, 30, 24), 8, false, kAllCorners }, 14 },
        BorderCase { "RadiusCapped", { CGRectMake(2, 2, 120, 40), 90, true, kAllCorners }, 3 },
        BorderCase { "LargeInPieces", { CGRectMake(10.3, 12.7, 380, 170), 31, true, kAllCorners }, 0.5 }),
    CaseName());

} // namespace
