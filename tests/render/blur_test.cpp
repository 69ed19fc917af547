// The Gaussian blur: a black-to-white edge blurred with sigma s must follow the Gaussian's
// cumulative profile, Phi(distance / s), within a few per cent at every pixel of a row that
// lies more than 3 sigma inside the image (the outside counts as transparent), both at full
// resolution and where the blur is computed reduced.
#include "sim/render/GaussianBlur.h"
#include "sim/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
    [](const testing::TestParamInfo<double>& info) { return "Sigma" + std::to_string(static_cast<int>(info.param)); });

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
