// Material layers: the backdrop already drawn behind them is blurred within their outline
// only, mirrored rather than darkened at the screen's edges, and colour-adjusted with the
// settings the layer ends with.
#include "tests/support/RenderCanvas.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/ViewMessages.h"

#include <cmath>
#include <cstdlib>

namespace {

class Material : public RenderCanvas {
protected:
    // A clear material layer (no recipe) at `frame`; the settings are set by key afterwards.
    static id makeMaterial(CGRect frame)
    {
        id material = objc_autorelease(send<id()>(MTMaterialLayerClass(), SEL_("new")));
        setFrame(material, frame);
        return material;
    }

    static void setSetting(id material, const char* key, id value)
    {
        id base = baseMaterialSettingsOf(finalSettingsOf(settingsInterpolatorOf(material)));
        send<void(id, id)>(base, SEL_("setValue:forKey:"), value, NSStr(key));
    }
    static void setNumber(id material, const char* key, double value)
    {
        setSetting(material, key, NSNumberWithDouble(value));
    }

    static double gaussianEdge(double distance, double sigma)
    {
        return 0.5 * std::erfc(-distance / (sigma * std::sqrt(2.0)));
    }
};

TEST_F(Material, BlursWhatLiesBehindWithinItsOutlineOnly)
{
    // Black on the left half, white on the right, and a material over the middle.
    id root = makeLayer(CGRectMake(0, 0, 120, 80), cgColour(0, 0, 0));
    addSublayer(root, makeLayer(CGRectMake(60, 0, 60, 80), cgColour(1, 1, 1)));
    id material = makeMaterial(CGRectMake(20, 10, 80, 60));
    setNumber(material, "blurRadius", 4);
    addSublayer(root, material);

    const sim::CairoImage image = draw(root, 120, 80);
    for (int x = 48; x < 72; ++x) {
        const double expected = gaussianEdge(x + 0.5 - 60, 4);
        EXPECT_NEAR(pixelAt(image, x, 40).green / 255.0, expected, 0.04) << "x " << x;
    }
    // Outside the material the edge stays sharp.
    EXPECT_EQ(pixelAt(image, 59, 5), (Channels { 0, 0, 0, 255 }));
    EXPECT_EQ(pixelAt(image, 60, 5), (Channels { 255, 255, 255, 255 }));
    EXPECT_EQ(pixelAt(image, 59, 75), (Channels { 0, 0, 0, 255 }));
}

TEST_F(Material, MirrorsTheBackdropAtTheScreensEdges)
{
    id root = makeLayer(CGRectMake(0, 0, 80, 80), cgColour(1, 1, 1));
    id material = makeMaterial(CGRectMake(0, 0, 80, 80));
    setNumber(material, "blurRadius", 10);
    setNumber(material, "zoom", -0.2); // shows more than the screen holds
    addSublayer(root, material);

    const sim::CairoImage image = draw(root, 80, 80);
    for (const auto& [x, y] : { std::pair { 0, 40 }, { 79, 40 }, { 40, 0 }, { 0, 0 }, { 79, 79 } })
        EXPECT_EQ(pixelAt(image, x, y), (Channels { 255, 255, 255, 255 })) << "at " << x << ", " << y;
}

// Inside a layer that masks to a rounded outline the material is drawn into that layer's
// group, so its backdrop is flattened from the canvas and the open groups where the blur
// reads, mirrored positions at the screen's edges included: it must see what it sees unclipped.
TEST_F(Material, InsideARoundedClipSeesTheBackdropItSeesUnclipped)
{
    auto drawInCard = [&](bool clipped) {
        id root = makeLayer(CGRectMake(0, 0, 90, 70), cgColour(0, 0, 0));
        for (int i = 0; i < 9; ++i)
            addSublayer(root, makeLayer(CGRectMake(i * 10, (i * 17) % 60, 5, 12), cgColour(1, 0.5, i / 9.0)));
        id card = makeLayer(CGRectMake(0, 0, 90, 70), cgColour(0, 0, 1, 0.5));
        setCornerRadius(card, 12.0);
        setMasksToBounds(card, clipped);
        id material = makeMaterial(CGRectMake(0, 0, 90, 70));
        setNumber(material, "blurRadius", 9);
        setNumber(material, "zoom", -0.25); // reads past every edge
        addSublayer(card, material);
        addSublayer(root, card);
        return draw(root, 90, 70, 2);
    };
    const sim::CairoImage clipped = drawInCard(true), unclipped = drawInCard(false);
    // Away from the rounded corners the two agree.
    for (int y = 0; y < 140; y += 3)
        for (int x = 30; x < 150; x += 3)
            ASSERT_EQ(pixelAt(clipped, x, y), pixelAt(unclipped, x, y)) << "at " << x << ", " << y;
    EXPECT_NE(pixelAt(clipped, 0, 0), pixelAt(unclipped, 0, 0)); // cut off at the corner
}

// The open groups are laid over the canvas for the blur to read, and taken off again: what a
// half-opaque group holds beside its material shows once, as it does with no material there.
TEST_F(Material, LeavesTheCanvasAsItWasUnderTheGroupsItReadThrough)
{
    auto draw = [&](bool withMaterial) {
        id root = makeLayer(CGRectMake(0, 0, 90, 40), cgColour(0, 0, 0));
        id group = makeLayer(CGRectMake(0, 0, 90, 40));
        setOpacity(group, 0.5f);
        addSublayer(group, makeLayer(CGRectMake(5, 5, 30, 30), cgColour(1, 0, 0)));
        if (withMaterial) {
            id material = makeMaterial(CGRectMake(50, 5, 30, 30));
            setNumber(material, "blurRadius", 15); // reads over the square
            addSublayer(group, material);
        }
        addSublayer(root, group);
        return RenderCanvas::draw(root, 90, 40);
    };
    const sim::CairoImage with = draw(true), without = draw(false);
    EXPECT_EQ(pixelAt(with, 20, 20), pixelAt(without, 20, 20));
    EXPECT_EQ(pixelAt(with, 20, 20).red, 128);
}

TEST_F(Material, ZoomsAboutItsCentre)
{
    // A white bar 10 points wide across the middle of a black screen, doubled by zoom 1.
    id root = makeLayer(CGRectMake(0, 0, 100, 60), cgColour(0, 0, 0));
    addSublayer(root, makeLayer(CGRectMake(45, 0, 10, 60), cgColour(1, 1, 1)));
    id material = makeMaterial(CGRectMake(0, 0, 100, 60));
    setNumber(material, "zoom", 1);
    addSublayer(root, material);

    const sim::CairoImage image = draw(root, 100, 60);
    EXPECT_EQ(pixelAt(image, 42, 30).green, 255);
    EXPECT_EQ(pixelAt(image, 57, 30).green, 255);
    EXPECT_EQ(pixelAt(image, 38, 30).green, 0);
    EXPECT_EQ(pixelAt(image, 61, 30).green, 0);
}

TEST_F(Material, SaturatesThenBrightensThenTints)
{
    id root = makeLayer(CGRectMake(0, 0, 40, 40), cgColour(200 / 255.0, 100 / 255.0, 50 / 255.0));
    id material = makeMaterial(CGRectMake(0, 0, 40, 40));
    setNumber(material, "saturation", 1.8);
    setNumber(material, "brightness", -0.14);
    addSublayer(root, material);

    // saturate(1.8) gives (255, 86, 0); brightness(0.86) then (219, 74, 0).
    const Channels adjusted = pixelAt(draw(root, 40, 40), 20, 20);
    EXPECT_NEAR(adjusted.red, 219, 1);
    EXPECT_NEAR(adjusted.green, 74, 1);
    EXPECT_EQ(adjusted.blue, 0);

    setSetting(material, "tintColor", UIColorWithRGBA(1, 1, 1, 0.5));
    const Channels tinted = pixelAt(draw(root, 40, 40), 20, 20);
    EXPECT_NEAR(tinted.red, 237, 1);
    EXPECT_NEAR(tinted.green, 165, 1);
    EXPECT_NEAR(tinted.blue, 128, 1);
}

} // namespace
