// The colour steps of materials on flat colours: saturate and brightness as the CSS filters
// define them on sRGB values, each result clamped before the next step, and the tint.
#include "sim/render/ColourFilters.h"
#include "sim/render/PixelBuffer.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace sim;

struct FlatColourCase {
    std::string name;
    std::array<uint32_t, 4> pixel; // alpha, red, green, blue (premultiplied)
    std::function<void(PixelView)> steps;
    std::array<uint32_t, 4> expected;
};

void PrintTo(const FlatColourCase& c, std::ostream* out)
{
    *out << c.name << ": alpha, red, green, blue " << testing::PrintToString(c.pixel) << " -> "
         << testing::PrintToString(c.expected);
}

class FlatColour : public testing::TestWithParam<FlatColourCase> { };

TEST_P(FlatColour, GivesTheFilteredColour)
{
    const FlatColourCase& c = GetParam();
    PixelBuffer buffer(2, 2);
    PixelView image = buffer.view();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.at(x, y) = packPixel(c.pixel[0], c.pixel[1], c.pixel[2], c.pixel[3]);
    c.steps(image);
    const uint32_t p = image.at(1, 1);
    EXPECT_EQ((std::array<uint32_t, 4> { alphaOf(p), redOf(p), greenOf(p), blueOf(p) }), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, FlatColour,
    testing::Values(FlatColourCase { "Saturate1_8", { 255, 200, 100, 50 }, [](PixelView i) { saturatePixels(i, 1.8); },
                        { 255, 255, 86, 0 } },
        FlatColourCase { "SaturateZeroIsLuminanceGrey", { 255, 200, 100, 50 },
            [](PixelView i) { saturatePixels(i, 0); }, { 255, 118, 118, 118 } },
        FlatColourCase { "BrightnessDarkens", { 255, 200, 100, 50 }, [](PixelView i) { brightenPixels(i, 0.86); },
            { 255, 172, 86, 43 } },
        FlatColourCase { "BrightnessClampsAtWhite", { 255, 200, 100, 50 }, [](PixelView i) { brightenPixels(i, 1.5); },
            { 255, 255, 150, 75 } },
        // Clamped after saturating: 255 (not 265.9) halves to 128.
        FlatColourCase { "ClampedBetweenSteps", { 255, 200, 100, 50 },
            [](PixelView i) {
                saturatePixels(i, 1.8);
                brightenPixels(i, 0.5);
            },
            { 255, 128, 43, 0 } },
        // Half transparent: results stay within the pixel's alpha.
        FlatColourCase { "PremultipliedStaysWithinAlpha", { 128, 100, 50, 25 },
            [](PixelView i) { saturatePixels(i, 1.8); }, { 128, 128, 43, 0 } },
        FlatColourCase { "TintOver", { 255, 0, 0, 0 },
            [](PixelView i) {
                tintPixels(i, { 1, 1, 1, 0.5 });
            },
            { 255, 128, 128, 128 } },
        FlatColourCase { "TintOverClear", { 0, 0, 0, 0 },
            [](PixelView i) {
                tintPixels(i, { 0, 0, 1, 0.25 });
            },
            { 64, 0, 0, 64 } }),
    CaseName());

// The materials' one pass must give, pixel for pixel, what the three steps give one after the
// other: over every alpha with channels across their range, for ordinary amounts and for
// extreme ones past what 32-bit sums hold.
TEST(AdjustPixels, GivesWhatTheThreeStepsGiveInTurn)
{
    struct Amounts {
        double saturation;
        double brightness;
        std::array<double, 4> tint;
    };
    const Amounts table[] = {
        { 1.8, 0.86, { 1, 1, 1, 0.12 } },
        { 2.4, 1.3, { 0.1, 0.2, 0.3, 0.5 } },
        { 0, 1, { 0, 0, 0, 0 } },
        { -3, 2, { 1, 0, 0, 1 } },
        { 1, 1, { 0.5, 0.5, 0.5, 0.25 } },
        { 120, 300, { 0, 0, 1, 0.3 } },
    };
    constexpr int kWidth = 256, kHeight = 64;
    for (const Amounts& amounts : table) {
        PixelBuffer oneByOne(kWidth, kHeight), together(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t alpha = static_cast<uint32_t>(x);
                auto channel = [&](int salt) { return alpha * static_cast<uint32_t>((y * 37 + salt * 11) % 64) / 63; };
                oneByOne.view().at(x, y) = together.view().at(x, y)
                    = packPixel(alpha, channel(1), channel(2), channel(3));
            }
        }
        saturatePixels(oneByOne.view(), amounts.saturation);
        brightenPixels(oneByOne.view(), amounts.brightness);
        tintPixels(oneByOne.view(), amounts.tint);
        adjustPixels(together.view(), amounts.saturation, amounts.brightness, amounts.tint);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(together.view().at(x, y), oneByOne.view().at(x, y))
                    << "saturation " << amounts.saturation << ", brightness " << amounts.brightness << " at " << x
                    << ", " << y;
        }
    }
}

} // namespace
