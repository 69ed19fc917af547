#include "sim/render/GaussianBlur.h"

#include "sim/render/PixelBuffer.h"
#include "sim/render/PixelScaling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

namespace {

constexpr double kSmallestReducedSigma = 6;

void blurAtFullResolution(PixelView image, double sigma)
{
    const BoxPasses passes = boxPassesForSigma(sigma);
    if (passes == BoxPasses {})
        return;
    boxBlurRows(image, passes);
    boxBlurColumns(image, passes);
}

} // namespace

BoxPasses boxPassesForSigma(double sigma)
{
    if (!(sigma > 0))
        return {};
    const int d
        = static_cast<int>(std::floor(std::min(sigma, kMaxBlurSigma) * 3 * std::sqrt(2 * std::numbers::pi) / 4 + 0.5));
    if (d <= 1)
        return {};
    if (d % 2 == 1) {
        const BoxPass centred { (d - 1) / 2, (d - 1) / 2 };
        return { centred, centred, centred };
    }
    return { BoxPass { d / 2, d / 2 - 1 }, BoxPass { d / 2 - 1, d / 2 }, BoxPass { d / 2, d / 2 } };
}

int blurReductionFor(double sigma)
{
    if (!(sigma >= 2 * kSmallestReducedSigma))
        return 1;
    return std::clamp(static_cast<int>(sigma / kSmallestReducedSigma), 1, kMaxReductionFactor);
}

void gaussianBlur(PixelView image, double sigma)
{
    if (image.empty() || !(sigma > 0))
        return;
    sigma = std::min(sigma, kMaxBlurSigma);
    const int factor = blurReductionFor(sigma);
    if (factor == 1) {
        blurAtFullResolution(image, sigma);
        return;
    }
    // Averaging blocks and enlarging bilinearly blur a little on their own (a variance of about
    // factor^2 / 4 pixels); the reduced blur leaves that much out.
    const double reducedVariance = std::max(sigma * sigma - factor * factor / 4.0, 1.0);
    PixelBuffer reduced = reducePixels(image, factor);
    blurAtFullResolution(reduced.view(), std::sqrt(reducedVariance) / factor);
    enlargePixels(reduced.view(), factor, image);
}

} // namespace sim
