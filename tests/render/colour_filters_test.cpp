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

// Runs colour steps in place on a 2 x 2 image filled with one premultiplied colour and compares a
// resulting pixel, channel by channel, with values worked out by hand. Each case carries its
// input, a callable that applies one or more steps in order, and the expected result, so a new
// check needs only another entry in the list.
struct FlatColourCase {
    std::string name;
    std::array<uint32_t, 4> pixel; // alpha, red, green, blue (premultiplied)
    std::function<void(PixelView)> steps;
    std::array<uint32_t, 4> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type.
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
    // The colour is flat, so one pixel stands for the image; the last one also shows that the
    // steps got past the first row and column.
    const uint32_t p = image.at(1, 1);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::array<uint32_t, 4> { alphaOf(p), redOf(p), greenOf(p), blueOf(p) }), c.expected);
}

// Saturating by 1.8 takes green to -0.1704 * 200 + 1.228 * 100 - 0.0576 * 50 = 85.84, stored as
// 86, while blue falls to about -4 and clamps to 0.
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
                // Without the clamp in between, red would end at 133.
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
                // Over a clear pixel the tint's own coverage remains: 0.25 * 255 = 63.75 rounds to
                // 64, and premultiplied blue equals that alpha.
                tintPixels(i, { 0, 0, 1, 0.25 });
            },
            { 64, 0, 0, 64 } }),
    CaseName());

} // namespace
