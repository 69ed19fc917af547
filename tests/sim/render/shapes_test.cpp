// Rounded outlines as drawn: circular corners against the continuous curve (which starts about
// 1.5287 radii along each edge), masked corners rounding only the corners named, a radius below
// zero drawn square, and radii too large for the layer capped so the corners still fit.
#include "tests/support/CaseName.h"
#include "tests/support/RenderCanvas.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"

#include <ostream>
#include <string>

namespace {

constexpr double kScale = 3;

class Shapes : public RenderCanvas {
protected:
    // A white 100 x 70 point layer with the given corners, on a transparent canvas.
    static sim::CairoImage drawCard(
        double radius, const char* curve, unsigned long corners = 15, CGSize size = { 100, 70 })
    {
        id card = makeLayer(CGRectMake(0, 0, size.width, size.height), cgColour(1, 1, 1));
        setCornerRadius(card, radius);
        setCornerCurve(card, NSStr(curve));
        setMaskedCorners(card, corners);
        return draw(card, static_cast<int>(size.width), static_cast<int>(size.height), kScale);
    }

    // The coverage (alpha) of the pixel at (x, y) points.
    static int coverageAt(const sim::CairoImage& image, double x, double y)
    {
        return pixelAt(image, static_cast<int>(x * kScale), static_cast<int>(y * kScale)).alpha;
    }

    static long totalCoverage(const sim::CairoImage& image)
    {
        long total = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                total += pixelAt(image, x, y).alpha;
        return total;
    }
};

TEST_F(Shapes, ContinuousCornerDiffersFromCircular)
{
    const sim::CairoImage circular = drawCard(20, "circular");
    const sim::CairoImage continuous = drawCard(20, "continuous");

    // 1.2 radii along the top edge the arc has ended; the continuous curve has not yet
    // reached the edge.
    EXPECT_EQ(coverageAt(circular, 24, 0), 255);
    EXPECT_LT(coverageAt(continuous, 24, 0), 200);
    // The continuous corner also takes more of the corner away in all.
    EXPECT_LT(totalCoverage(continuous), totalCoverage(circular));
    // Both are round: the very corner is empty, the middle of each edge full.
    for (const sim::CairoImage* image : { &circular, &continuous }) {
        EXPECT_EQ(coverageAt(*image, 0.5, 0.5), 0);
        EXPECT_EQ(coverageAt(*image, 50, 0), 255);
        EXPECT_EQ(coverageAt(*image, 0, 35), 255);
    }
}

TEST_F(Shapes, ContinuousCornersCanBeAskedForWithThePrivateSwitch)
{
    id card = makeLayer(CGRectMake(0, 0, 100, 70), cgColour(1, 1, 1));
    setCornerRadius(card, 20.0);
    setContinuousCorners(card, true);
    const sim::CairoImage image = draw(card, 100, 70, kScale);
    EXPECT_LT(coverageAt(image, 24, 0), 200);
}

struct CornerCase {
    std::string name;
    double radius;
    unsigned long maskedCorners;
    // Whether the top-left, top-right, bottom-left and bottom-right corner pixels are empty.
    bool topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const CornerCase& c, std::ostream* out)
{
    *out << c.name << ": radius " << c.radius << ", maskedCorners " << c.maskedCorners;
}

class Corners : public Shapes, public testing::WithParamInterface<CornerCase> { };

TEST_P(Corners, RoundOnlyTheNamedCorners)
{
    const CornerCase& c = GetParam();
    for (const char* curve : { "circular", "continuous" }) {
        const sim::CairoImage image = drawCard(c.radius, curve, c.maskedCorners);
        EXPECT_EQ(coverageAt(image, 0.5, 0.5), c.topLeft ? 0 : 255) << curve;
        EXPECT_EQ(coverageAt(image, 99.5, 0.5), c.topRight ? 0 : 255) << curve;
        EXPECT_EQ(coverageAt(image, 0.5, 69.5), c.bottomLeft ? 0 : 255) << curve;
        EXPECT_EQ(coverageAt(image, 99.5, 69.5), c.bottomRight ? 0 : 255) << curve;
        EXPECT_EQ(coverageAt(image, 50, 35), 255) << curve;
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, Corners,
    testing::Values(CornerCase { "All", 20, 15, true, true, true, true },
        CornerCase { "TopLeftAndBottomRight", 20, 1 | 8, true, false, false, true },
        CornerCase { "TopOnly", 20, 1 | 2, true, true, false, false },
        CornerCase { "None", 20, 0, false, false, false, false },
        CornerCase { "NegativeRadiusIsSquare", -10, 15, false, false, false, false }),
    CaseName());

TEST_F(Shapes, RadiusTooLargeIsCappedSoCornersFit)
{
    // 100 x 40 with a radius of 100: circular corners become a pill of radius 20; continuous
    // ones a radius of 20 / 1.5287, whose curves meet at the middle of the short sides.
    const sim::CairoImage circular = drawCard(100, "circular", 15, CGSizeMake(100, 40));
    const sim::CairoImage continuous = drawCard(100, "continuous", 15, CGSizeMake(100, 40));
    for (const sim::CairoImage* image : { &circular, &continuous }) {
        EXPECT_EQ(coverageAt(*image, 50, 20), 255);
        EXPECT_EQ(coverageAt(*image, 50, 0), 255);
        EXPECT_GT(coverageAt(*image, 0, 19.7), 200);
        EXPECT_EQ(coverageAt(*image, 1, 1), 0);
    }
    // The pill's side is round all along; the capped continuous corner leaves a flat top.
    EXPECT_EQ(coverageAt(circular, 10, 1), 0);
    EXPECT_EQ(coverageAt(continuous, 25, 0), 255);
}

} // namespace
