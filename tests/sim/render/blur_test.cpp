// The Gaussian blur: a black-to-white edge blurred with sigma s must follow the Gaussian's
// cumulative profile, Phi(distance / s), within a few per cent at every pixel of a row that
// lies more than 3 sigma inside the image (the outside counts as transparent), both at full
// resolution and where the blur is computed reduced; and the blur is as wide as its sigma.
#include "sim/render/GaussianBlur.h"
#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace sim;

double gaussianEdge(double distance, double sigma) { return 0.5 * std::erfc(-distance / (sigma * std::sqrt(2.0))); }

class BlurredEdge : public testing::TestWithParam<double> { };

TEST_P(BlurredEdge, FollowsTheGaussianProfile)
{
    const double sigma = GetParam();
    const int margin = static_cast<int>(std::ceil(3 * sigma)) + 1; // where the transparent outside reaches
    const int edge = margin + static_cast<int>(std::ceil(3 * sigma)) + 8;
    const int width = 2 * edge;
    const int height = 2 * static_cast<int>(std::ceil(4 * sigma)) + 1;
    PixelBuffer buffer(width, height);
    PixelView image = buffer.view();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = x < edge ? packPixel(255, 0, 0, 0) : packPixel(255, 255, 255, 255);

    gaussianBlur(image, sigma);

    const int middle = height / 2;
    double worst = 0;
    int worstAt = 0;
    for (int x = margin; x < width - margin; ++x) {
        const uint32_t p = image.at(x, middle);
        ASSERT_EQ(alphaOf(p), 255u) << "x " << x;
        ASSERT_EQ(redOf(p), blueOf(p)) << "x " << x;
        const double expected = gaussianEdge(x + 0.5 - edge, sigma);
        const double error = std::abs(greenOf(p) / 255.0 - expected);
        if (error > worst) {
            worst = error;
            worstAt = x;
        }
    }
    EXPECT_LT(worst, 0.03) << "at x " << worstAt << " (edge at " << edge << ", reduced by " << blurReductionFor(sigma)
                           << ")";
}

// 3 and 8 are blurred at full resolution; 20 and 60 (a sigma of 20 points on a 3x screen)
// are reduced first.
INSTANTIATE_TEST_SUITE_P(Sigmas, BlurredEdge, testing::Values(3.0, 8.0, 20.0, 60.0),
    [](const testing::TestParamInfo<double>& test) { return "Sigma" + std::to_string(static_cast<int>(test.param)); });

// The width of a blur: a thin opaque line across a clear image, blurred, and the row through
// its middle fitted by least squares to the line convolved with an exact Gaussian; the fitted
// sigma must be within 2% of the one asked for, at full resolution and reduced.
double gaussianDensity(double x, double sigma)
{
    return std::exp(-x * x / (2 * sigma * sigma)) / (sigma * std::sqrt(2 * std::numbers::pi));
}

// The sigma whose line response fits `values` (the blurred row) best, the line's pixels
// being first..first + width - 1; the scale is fitted for each sigma tried.
double fittedSigma(const std::vector<double>& values, int first, int width, double guess)
{
    auto misfit = [&](double sigma) {
        std::vector<double> model(values.size());
        double across = 0, modelled = 0;
        for (size_t x = 0; x < values.size(); ++x) {
            for (int j = first; j < first + width; ++j)
                model[x] += gaussianDensity(static_cast<double>(x) - j, sigma);
            across += values[x] * model[x];
            modelled += model[x] * model[x];
        }
        const double scale = across / modelled;
        double squares = 0;
        for (size_t x = 0; x < values.size(); ++x)
            squares += (values[x] - scale * model[x]) * (values[x] - scale * model[x]);
        return squares;
    };
    // Golden-section search between half and one and a half times the guess.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double low = guess / 2, high = guess * 1.5;
    double a = high - ratio * (high - low), b = low + ratio * (high - low);
    double fa = misfit(a), fb = misfit(b);
    while (high - low > guess * 1e-4) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - ratio * (high - low);
            fa = misfit(a);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + ratio * (high - low);
            fb = misfit(b);
        }
    }
    return (low + high) / 2;
}

class BlurredLine : public testing::TestWithParam<double> { };

TEST_P(BlurredLine, IsAsWideAsItsSigma)
{
    const double sigma = GetParam();
    const int lineWidth = std::max(1, static_cast<int>(sigma / 4));
    const int side = static_cast<int>(std::ceil(5 * sigma)) + 8;
    const int width = 2 * side + lineWidth;
    const int height = 2 * static_cast<int>(std::ceil(4 * sigma)) + 1;
    PixelBuffer buffer(width, height);
    PixelView image = buffer.view();
    for (int y = 0; y < height; ++y)
        for (int x = side; x < side + lineWidth; ++x)
            image.at(x, y) = packPixel(255, 255, 255, 255);

    gaussianBlur(image, sigma);

    std::vector<double> values(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        values[static_cast<size_t>(x)] = alphaOf(image.at(x, height / 2));
    const double fitted = fittedSigma(values, side, lineWidth, sigma);
    EXPECT_NEAR(fitted / sigma, 1.0, 0.02)
        << "fitted sigma " << fitted << " (reduced by " << blurReductionFor(sigma) << ")";
}

// 2 to 11 are blurred at full resolution (6 is the inward shadows' sigma at scale 3), the rest
// reduced: 18, 36 and 60 are the materials' at scale 3, 144 the widest the home screen asks.
INSTANTIATE_TEST_SUITE_P(Sigmas, BlurredLine,
    testing::Values(2.0, 3.0, 4.5, 6.0, 8.0, 11.0, 12.0, 18.0, 20.0, 36.0, 60.0, 144.0),
    [](const testing::TestParamInfo<double>& test) {
        return "Sigma" + std::to_string(static_cast<int>(test.param)) + "_"
            + std::to_string(static_cast<int>(test.param * 10) % 10);
    });

// A shadow's mask: clear but for a frame around a clear middle and a lone dot, so the sparse
// blur leaves rows, columns and stretches out. Blurred sparsely as an alpha mask it must give
// the alpha a full blur of the same shape in colour pixels gives, value for value.
class SparseAlphaBlur : public testing::TestWithParam<double> { };

TEST_P(SparseAlphaBlur, GivesTheAlphaOfTheFullColourBlur)
{
    const double sigma = GetParam();
    constexpr int kWidth = 230, kHeight = 190;
    // A frame of varied alpha with a lone dot, and an inward shadow's mask: opaque but for an
    // outline whose straight sides make rows (and groups of columns) alike.
    for (const bool shadowMask : { false, true }) {
        PixelBuffer colour(kWidth, kHeight);
        AlphaBuffer mask(kWidth, kHeight);
        auto set = [&](int x, int y, uint8_t alpha) {
            colour.view().at(x, y) = packPixel(alpha, 0, 0, 0);
            mask.view().at(x, y) = alpha;
        };
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (shadowMask) {
                    const int dx = std::max({ 0, 60 - x, x - 170 }), dy = std::max({ 0, 50 - y, y - 140 });
                    const bool inside = x >= 20 && x < 210 && y >= 10 && y < 180 && dx * dx + dy * dy < 40 * 40;
                    set(x, y, inside ? 0 : 255);
                } else if (y >= 40 && y < 150 && x >= 50 && x < 180 && (x < 62 || x >= 168 || y < 52 || y >= 138)) {
                    set(x, y, static_cast<uint8_t>(128 + (x * 7 + y * 3) % 128));
                }
            }
        }
        if (!shadowMask)
            set(12, 170, 255);
        gaussianBlur(colour.view(), sigma);
        gaussianBlurSparse(mask.view(), sigma);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(mask.view().at(x, y), alphaOf(colour.view().at(x, y)))
                    << "at " << x << ", " << y << (shadowMask ? " of the shadow mask" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sigmas, SparseAlphaBlur, testing::Values(2.0, 6.0, 11.0, 20.0),
    [](const testing::TestParamInfo<double>& test) { return "Sigma" + std::to_string(static_cast<int>(test.param)); });

// A material blurs a box of the screen reaching past its edges, read mirrored there, and keeps
// the middle: blurring straight from the screen (shrinking from it at reduced resolution) must
// give what copying the box out mirrored and blurring the copy gives, value for value.
class BlurOfABox : public testing::TestWithParam<double> { };

TEST_P(BlurOfABox, GivesTheBlurOfTheBoxCopiedOutMirrored)
{
    const double sigma = GetParam();
    PixelBuffer screen(150, 110);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.view().at(x, y) = packPixel(255, (x * 5) % 256, (y * 9) % 256, (x * y) % 256);
    const DeviceBox source { -37, -23, 260, 190 }; // past every edge
    const DeviceBox wanted { 30, 20, 190, 140 };

    PixelBuffer copy(source.width, source.height);
    copyMirrored(screen.view(), source.x, source.y, copy.view());
    gaussianBlur(copy.view(), sigma);
    PixelBuffer straight(wanted.width, wanted.height);
    gaussianBlurOf(screen.view(), source, sigma, wanted, straight.view());
    for (int y = 0; y < wanted.height; ++y) {
        for (int x = 0; x < wanted.width; ++x)
            ASSERT_EQ(straight.view().at(x, y), copy.view().at(wanted.x + x, wanted.y + y)) << "at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sigmas, BlurOfABox, testing::Values(0.0, 6.0, 20.0, 36.0),
    [](const testing::TestParamInfo<double>& test) { return "Sigma" + std::to_string(static_cast<int>(test.param)); });

TEST(GaussianBlur, ZeroSigmaAndEmptyImagesChangeNothing)
{
    PixelBuffer buffer(3, 1);
    PixelView image = buffer.view();
    image.at(1, 0) = packPixel(255, 10, 20, 30);
    gaussianBlur(image, 0);
    gaussianBlur(image, std::nan(""));
    EXPECT_EQ(image.at(1, 0), packPixel(255, 10, 20, 30));
    EXPECT_EQ(image.at(0, 0), 0u);
    gaussianBlur(PixelView {}, 5);
}

} // namespace
