// Borders are filled piece by piece (each corner and side clipped to whole device pixels): the
// picture must be the one a single fill of the whole ring gives, each channel within the two
// levels by which Cairo's clipped and unclipped coverage may round apart, for circular and
// continuous corners, masked corners, borders too wide for a middle, and outlines that sit
// between device pixels.
#include "sim/render/BorderPainter.h"
#include "sim/render/CairoImage.h"
#include "tests/support/CaseName.h"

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

CairoImage drawBorder(const BorderCase& c, bool inPieces)
{
    CairoImage image(400, 300);
    CairoContext context = makeContext(image.surface());
    cairo_t* cr = context.get();
    cairo_scale(cr, 3, 3);
    const Rgba colour { 0.9, 0.8, 0.2, 0.7 };
    if (inPieces) {
        paintBorder(cr, c.shape, c.width, colour);
    } else {
        cairo_new_path(cr);
        appendLayerShape(cr, c.shape);
        if (const LayerShape inner = insetShape(c.shape, c.width); !isEmptyShape(inner))
            appendLayerShape(cr, inner);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
        cairo_fill(cr);
    }
    context.reset();
    cairo_surface_flush(image.surface());
    return image;
}

class BorderPieces : public testing::TestWithParam<BorderCase> { };

TEST_P(BorderPieces, GiveThePictureOfOneFill)
{
    const CairoImage pieces = drawBorder(GetParam(), true);
    const CairoImage whole = drawBorder(GetParam(), false);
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

INSTANTIATE_TEST_SUITE_P(Shapes, BorderPieces,
    testing::Values(BorderCase { "Circular", { { 10.3, 12.7, 100, 60 }, 22, false, kAllCorners }, 0.8 },
        BorderCase { "Continuous", { { 10.3, 12.7, 110, 80 }, 31, true, kAllCorners }, 0.5 },
        BorderCase { "TwoCornersRounded", { { 5, 5, 90, 50 }, 12.5, false, kTopLeftCorner | kBottomRightCorner }, 2 },
        BorderCase { "Square", { { 7.1, 8.9, 40, 30 }, 0, false, kAllCorners }, 1.3 },
        BorderCase { "TooWideForAMiddle", { { 20, 20, 30, 24 }, 8, false, kAllCorners }, 14 },
        BorderCase { "RadiusCapped", { { 2, 2, 120, 40 }, 90, true, kAllCorners }, 3 }),
    CaseName());

} // namespace
