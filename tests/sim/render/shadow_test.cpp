// Shadows: an inward shadow (invertsShadow) darkens or lightens just inside its path and
// leaves everything outside untouched; an outer shadow falls at its offset, blurred, along the
// shadow path or, without one, along what the layer draws.
#include "tests/support/CaseName.h"
#include "tests/support/RenderCanvas.h"

#include "sim/render/ShadowPainter.h"
#include "sim/render/ShapePath.h"

#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/LayerMessages.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct InwardCase {
    std::string name;
    double base;       // grey of the backdrop
    double shadow;     // grey of the shadow colour
    double pathRadius; // below zero: no shadowPath, the layer's own outline
};

void PrintTo(const InwardCase& c, std::ostream* out)
{
    *out << c.name << ": grey " << c.shadow << " shadow over grey " << c.base << ", ";
    if (c.pathRadius < 0)
        *out << "no shadow path";
    else
        *out << "path radius " << c.pathRadius;
}

class InwardShadow : public RenderCanvas, public testing::WithParamInterface<InwardCase> { };

TEST_P(InwardShadow, ChangesOnlyJustInsideThePath)
{
    const InwardCase& c = GetParam();
    id root = makeLayer(CGRectMake(0, 0, 100, 100), cgColour(c.base, c.base, c.base));
    id glass = makeLayer(CGRectMake(20, 20, 60, 60));
    setCornerRadius(glass, 12.0);
    setShadowColor(glass, cgColour(c.shadow, c.shadow, c.shadow));
    setShadowOpacity(glass, 1.0f);
    setShadowRadius(glass, 3.0);
    setShadowOffset(glass, CGSizeMake(0, 0));
    setInvertsShadow(glass, true);
    if (c.pathRadius >= 0) {
        id path = objc_autorelease(CGPathCreateWithRoundedRect(CGRectMake(0, 0, 60, 60), c.pathRadius));
        setShadowPath(glass, path);
    }
    addSublayer(root, glass);

    const sim::CairoImage image = draw(root, 100, 100, 2);
    const int base = static_cast<int>(c.base * 255);
    const int towards = c.shadow > c.base ? 1 : -1;
    auto greyAt
        = [&](double x, double y) { return pixelAt(image, static_cast<int>(x * 2), static_cast<int>(y * 2)).green; };

    // Just inside each edge the shadow shows strongly; deep inside it has faded out.
    for (const auto& [x, y] : { std::pair { 20.5, 50.0 }, { 79.5, 50.0 }, { 50.0, 20.5 }, { 50.0, 79.5 } })
        EXPECT_GT((greyAt(x, y) - base) * towards, 60) << "at " << x << ", " << y;
    EXPECT_LE(std::abs(greyAt(50, 50) - base), 2);
    // Outside the path nothing changes, right up to the edge.
    for (const auto& [x, y] :
        { std::pair { 19.5, 50.0 }, { 80.5, 50.0 }, { 50.0, 19.5 }, { 50.0, 80.5 }, { 10.0, 10.0 } })
        EXPECT_EQ(
            pixelAt(image, static_cast<int>(x * 2), static_cast<int>(y * 2)), (Channels { base, base, base, 255 }))
            << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Shadows, InwardShadow,
    testing::Values(InwardCase { "DarkensAlongTheLayerOutline", 1, 0, -1 },
        InwardCase { "LightensAlongTheLayerOutline", 0, 1, -1 }, InwardCase { "LightensAlongItsPath", 0, 1, 10 }),
    CaseName());

// An inward shadow cut by the coverage of its outline paints exactly what Cairo paints when
// clipped to the outline: outlines off the pixel grid, circular and continuous, under a clip of
// whole pixels (painted in the renderer's own loops) and under one of part pixels (by Cairo).
TEST(InwardShadowCut, PaintsWhatTheClipToTheOutlinePaints)
{
    struct Case {
        sim::LayerShape shape;
        double clipLeft;
    };
    const Case cases[] = {
        { { CGRectMake(20.3, 17.6, 60, 60), 22, false, sim::kAllCorners }, 10 },
        { { CGRectMake(20.3, 17.6, 60, 60), 22, false, sim::kAllCorners }, 10.5 },
        { { CGRectMake(11.8, 25.1, 70, 44), 12, true, sim::kAllCorners }, 10 },
        { { CGRectMake(11.8, 25.1, 70, 44), 9, false, sim::kTopLeftCorner | sim::kBottomRightCorner }, 0 },
    };
    sim::ShadowStyle shadow;
    shadow.colour = { 0.1, 0.2, 0.7, 1 };
    shadow.opacity = 0.8;
    shadow.radius = 2;
    shadow.offset = CGSizeMake(1.5, -1);
    shadow.inverted = true;
    for (const Case& c : cases) {
        auto paint = [&](bool cut) {
            sim::CairoImage canvas(300, 300);
            sim::CairoContext cr = sim::makeContext(canvas.surface());
            cairo_set_source_rgba(cr.get(), 0.9, 0.8, 0.3, 0.6);
            cairo_paint(cr.get());
            cairo_scale(cr.get(), 3, 3);
            cairo_rectangle(cr.get(), c.clipLeft, 0, 90, 90);
            cairo_clip(cr.get());
            sim::BlurredMaskCache masks;
            sim::ShapeMasks shapes;
            const sim::ShadowPainter painter(cr.get(), 3, sim::DeviceBox { 0, 0, 300, 300 }, masks, shapes);
            painter.paintInner(
                shadow, [&](cairo_t* to) { sim::appendLayerShape(to, c.shape); },
                cut ? std::optional { c.shape } : std::nullopt);
            cr.reset();
            cairo_surface_flush(canvas.surface());
            return canvas;
        };
        const sim::CairoImage cut = paint(true), clipped = paint(false);
        for (int y = 0; y < 300; ++y)
            ASSERT_EQ(std::memcmp(cut.pixels().row(y), clipped.pixels().row(y), 300 * sizeof(uint32_t)), 0)
                << "row " << y << " of the shape at " << c.shape.rect.origin.x << ", clipped from " << c.clipLeft;
    }
}

// A layer masking to its rounded outline with nothing inside but its inward shadow paints the
// shadow through both masks at once: exactly what the group it would otherwise draw into gives
// (an empty sublayer makes the renderer draw that group).
class InwardShadowAlone : public RenderCanvas { };

TEST_F(InwardShadowAlone, PaintsWhatItsGroupPaints)
{
    auto drawGlass = [&](bool withEmptySublayer) {
        id root = makeLayer(CGRectMake(0, 0, 100, 90), cgColour(0.9, 0.6, 0.2));
        id glass = makeLayer(CGRectMake(31.0 / 3, 38.0 / 3, 70, 60), cgColour(0.2, 0.3, 0.9, 0.4));
        setCornerRadius(glass, 18.0);
        setMasksToBounds(glass, true);
        setShadowColor(glass, cgColour(1, 1, 1));
        setShadowOpacity(glass, 0.7f);
        setShadowRadius(glass, 2.5);
        setShadowOffset(glass, CGSizeMake(0.5, 1));
        setInvertsShadow(glass, true);
        id path = objc_autorelease(CGPathCreateWithRoundedRect(CGRectMake(0, 0, 70, 60), 16));
        setShadowPath(glass, path);
        setBorderWidth(glass, 0.75);
        setBorderColor(glass, cgColour(1, 1, 1, 0.5));
        if (withEmptySublayer)
            addSublayer(glass, makeLayer(CGRectMake(0, 0, 1, 1)));
        addSublayer(root, glass);
        return draw(root, 100, 90, 3);
    };
    const sim::CairoImage alone = drawGlass(false), grouped = drawGlass(true);
    for (int y = 0; y < 270; ++y)
        ASSERT_EQ(std::memcmp(alone.pixels().row(y), grouped.pixels().row(y), 300 * sizeof(uint32_t)), 0)
            << "row " << y;
}

class OuterShadow : public RenderCanvas {
protected:
    static id shadowed(CGRect frame)
    {
        id layer = makeLayer(frame);
        setShadowOpacity(layer, 1.0f);
        setShadowRadius(layer, 2.0);
        setShadowOffset(layer, CGSizeMake(0, 20));
        return layer;
    }
};

TEST_F(OuterShadow, FallsAtItsOffsetAlongTheShadowPath)
{
    id root = makeLayer(CGRectMake(0, 0, 100, 100), cgColour(1, 1, 1));
    id card = shadowed(CGRectMake(30, 20, 40, 40));
    setShadowPath(card, objc_autorelease(CGPathCreateWithRect(CGRectMake(0, 0, 40, 40))));
    addSublayer(root, card);

    const sim::CairoImage image = draw(root, 100, 100);
    EXPECT_LT(pixelAt(image, 50, 70).green, 10);   // under the moved path
    EXPECT_EQ(pixelAt(image, 50, 10).green, 255);  // far above it
    EXPECT_EQ(pixelAt(image, 20, 60).green, 255);  // five sigma beside it
    const int edge = pixelAt(image, 50, 40).green; // at its top edge, half way
    EXPECT_GT(edge, 90);
    EXPECT_LT(edge, 165);
}

TEST_F(OuterShadow, WithoutAPathFollowsWhatTheLayerDraws)
{
    id root = makeLayer(CGRectMake(0, 0, 100, 100), cgColour(1, 1, 1));
    id holder = shadowed(CGRectMake(0, 0, 100, 100));
    addSublayer(holder, makeLayer(CGRectMake(10, 10, 20, 20), cgColour(1, 0, 0)));
    addSublayer(root, holder);

    const sim::CairoImage image = draw(root, 100, 100);
    EXPECT_EQ(pixelAt(image, 20, 20), (Channels { 255, 0, 0, 255 }));
    EXPECT_LT(pixelAt(image, 20, 45).green, 10);  // the square's shadow, 20 points down
    EXPECT_EQ(pixelAt(image, 60, 45).green, 255); // nothing else of the holder casts one
}

} // namespace
